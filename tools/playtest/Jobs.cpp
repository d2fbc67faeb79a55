/*
 * Spreads the jobs over forked workers, each writing its reports to a pipe that the parent reads
 * in turn. Worker i takes every count-th job from i on, and the parent relies on that same stride
 * to print in job order.
 */
#include "tools/playtest/Jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace playtest {
namespace {

struct Worker {
  pid_t process;
  std::FILE* lines;
};

bool RunShare(const std::vector<Job>& jobs, std::size_t first, std::size_t stride, std::FILE* out) {
  bool passed = true;
  for (std::size_t i = first; i < jobs.size(); i += stride) {
    const Report report = jobs[i]();
    std::fputs(report.Line().c_str(), out);
    // A pipe is buffered in full, so without the flush the parent would wait for lines already
    // finished.
    std::fflush(out);
    passed = passed && !report.Failed();
  }
  return passed;
}

Worker StartWorker(const std::vector<Job>& jobs, std::size_t first, std::size_t stride) {
  int ends[2];
  const pid_t process = pipe(ends) == 0 ? fork() : -1;
  if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
  // If the parent kept the writing end, it would never see the end of a dead worker's lines.
  close(ends[process == 0 ? 0 : 1]);
  if (process == 0) std::exit(RunShare(jobs, first, stride, fdopen(ends[1], "w")) ? EXIT_SUCCESS : EXIT_FAILURE);
  return {process, fdopen(ends[0], "r")};
}

void PassOnLine(std::FILE* from) {
  for (int letter = 0; letter != '\n' && (letter = std::fgetc(from)) != EOF;) std::putchar(letter);
  std::fflush(stdout);
}

}  // namespace

bool RunJobs(const std::vector<Job>& jobs, int processes) {
  const std::size_t count = std::min<std::size_t>(processes, jobs.size());
  if (count <= 1) return RunShare(jobs, 0, 1, stdout);

  std::vector<Worker> workers;
  for (std::size_t i = 0; i < count; ++i) workers.push_back(StartWorker(jobs, i, count));
  // With five jobs and two workers, they hold 0, 2, 4 and 1, 3, and the turns 0, 1, 0, 1, 0
  // restore the order.
  for (std::size_t i = 0; i < jobs.size(); ++i) PassOnLine(workers[i % count].lines);

  bool passed = true;
  for (const Worker& worker : workers) {
    int status = 0;
    std::fclose(worker.lines);
    waitpid(worker.process, &status, 0);
    if (WIFSIGNALED(status)) std::fprintf(stderr, "a worker died of signal %d\n", WTERMSIG(status));
    passed = passed && status == 0;
  }
  return passed;
}

}  // namespace playtest
