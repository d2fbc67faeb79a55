#pragma once

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

// Prints the most memory that this process has held, in KiB, and ends it without tidying up. The count that a parent
// can ask the system for would include the parent's own.
[[noreturn]] inline void ExitWithPeakMemory() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  status >> word;
  std::cout << word << std::endl;
  std::_Exit(EXIT_SUCCESS);
}
