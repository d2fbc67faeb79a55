#pragma once

#include <functional>
#include <vector>

#include "tools/playtest/Report.h"

namespace playtest {

using Job = std::function<Report()>;

// Runs the jobs in so many processes at once (there is one run a process) and prints their lines in the jobs' order.
// Whether all of them ended, and none failed.
bool RunJobs(const std::vector<Job>& jobs, int processes);

}  // namespace playtest
