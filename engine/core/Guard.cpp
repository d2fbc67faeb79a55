/*
 * Logs the exceptions that Guard hands over and counts them.
 */
#include "engine/core/Guard.h"

#include <string>

#include "engine/core/RunStatic.h"
#include "engine/core/Runtime.h"

namespace {
RunStatic<int> errorCount;
}

void ReportError(std::string_view where, const std::exception& error) {
  ++*errorCount;
  Log("error in \"" + std::string(where) + "\": " + error.what());
}

int ReportedErrorCount() { return errorCount; }
