#pragma once

#include <map>
#include <string>

namespace levels {

// Every level file that the texts of layouts.txt and campaign.txt describe: its path under resources/ and its text.
// Throws std::runtime_error at the first fault in either table.
std::map<std::string, std::string> MakeLevelFiles(const std::string& layouts, const std::string& campaign);

}  // namespace levels
