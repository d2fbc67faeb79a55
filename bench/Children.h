#pragma once

#include <string_view>

// What this program does when it starts itself again, to be timed or weighed as a whole process.
namespace child {

inline constexpr std::string_view kFirstFrame = "--child-first-frame";
inline constexpr std::string_view kCampaign = "--child-campaign";

// Ends the process if the argument names a child.
void RunIfNamed(std::string_view argument, const char* dataFolder);

}  // namespace child
