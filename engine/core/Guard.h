#pragma once

#include <exception>
#include <string_view>

// Logs and counts an exception that ended a step.
void ReportError(std::string_view where, const std::exception& error);
int ReportedErrorCount();

// Runs one engine-called step. An exception ends that step only. `where` is asked for its Name() just then.
template <typename Named, typename Step>
void Guard(const Named& where, Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    ReportError(where.Name(), error);
  }
}
