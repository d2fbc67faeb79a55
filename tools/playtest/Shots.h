#pragma once

#include <filesystem>
#include <string_view>

#include "tools/playtest/Report.h"

namespace playtest {

// Photographs each scene, lesson and panel in one language, each reached by taps from a save of its own, into
// `folder` as NAME.png. Counts the characters that no font has and the labels that do not fit their boxes even at
// their smallest. Fails when a picture could not be reached.
Report TakeShots(const std::filesystem::path& folder, std::string_view language);

}  // namespace playtest
