/*
 * Runs a command with its output going to a file in the object's own folder, so that tests can
 * signal it, wait for it and read what it has printed. The exit status is collected once and kept;
 * the other methods look at it to know whether the process still exists.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "platform/files/FileAccess.h"

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // The pointers lead into the command's strings, which therefore have to stay unchanged until the
  // spawn.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder_.Path() / "output").c_str(), O_WRONLY | O_CREAT,
                                   S_IRUSR | S_IWUSR);
  // Must follow the opening of the file, so that errors join the output there.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&process_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
}

void ChildProcess::Signal(int signal) const {
  // Once the process has been reaped, its number may belong to another one.
  if (!status_) kill(process_, signal);
}

void ChildProcess::Reap(int options) {
  constexpr int kSignalled = 128;
  int status = 0;
  if (status_ || waitpid(process_, &status, options) != process_) return;
  // A signal is reported as shells do it: SIGKILL, 9, becomes 137. With WNOHANG a process still
  // running leaves the status empty.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
}

int ChildProcess::Wait() {
  Reap(0);
  return status_.value_or(-1);
}

bool ChildProcess::WaitForOutput(std::string_view text) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 1min;
  while (true) {
    // Reaping comes before reading: if the process has ended, the output read next includes its
    // last words.
    Reap(WNOHANG);
    if (Output().find(text) != std::string::npos) return true;
    if (status_ || std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(10ms);
  }
}

std::string ChildProcess::Output() const { return TryReadFile(folder_.Path() / "output").value_or(""); }
