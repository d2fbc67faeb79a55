#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "tests/support/Folders.h"
#include "tools/support/WholeFiles.h"

namespace {

namespace fs = std::filesystem;

// The texts between the brackets of a call that plays a clip, and the constants named k...Clip. A text that a number
// is added to stands for three clips, one a star.
void CollectClipNames(const std::string& code, std::set<std::string>& names) {
  if (code.find("AudioManager") == std::string::npos) return;
  static const std::regex kUse(R"(\b(Play(Effect|EffectSeparate|Music)\(|k\w+Clip\[\] =)[^;{]*;)");
  static const std::regex kText(R"re("([^"]*)"( \+)?)re");
  for (std::sregex_iterator use(code.begin(), code.end(), kUse), end; use != end; ++use) {
    for (std::sregex_iterator text((*use)[0].first, (*use)[0].second, kText); text != end; ++text) {
      const std::string name = text->str(1);
      if ((*text)[2].matched) {
        names.insert({name + "1", name + "2", name + "3"});
      } else {
        names.insert(name);
      }
    }
  }
}

TEST(ClipNamesTest, TheCodePlaysExactlyTheClipsThatExist) {
  std::set<std::string> played;
  for (const char* floor : {"foundation", "gameplay", "ui", "crosspromo", "scenes", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder() / floor)) {
      if (entry.is_regular_file()) CollectClipNames(ReadFile(entry.path()), played);
    }
  }
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(SourceFolder() / "resources/Sound"))
    files.insert(entry.path().stem());

  EXPECT_THAT(played, testing::ContainerEq(files));
}

}  // namespace
