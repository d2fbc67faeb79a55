#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Folders.h"

// Another program, with all that it prints kept. It is killed if it still runs when this goes.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Signal(int signal) const;
  // Its exit status, or 128 plus the signal that ended it.
  int Wait();
  // False when it ends, or a minute passes, without printing the text.
  [[nodiscard]] bool WaitForOutput(std::string_view text);
  std::string Output() const;

 private:
  void Reap(int options);

  TemporaryFolder folder_;
  pid_t process_ = 0;
  std::optional<int> status_;
};
