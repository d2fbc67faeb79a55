/*
 * Runs the screenshot tour once for each of three demanding languages, writing to a temporary
 * folder, and checks its report and some of its pictures. A separate test covers the language
 * codes it must refuse.
 */
#include <gtest/gtest.h>

#include "tests/support/Folders.h"
#include "tools/playtest/Shots.h"

namespace {

class Shots : public testing::TestWithParam<const char*> {};

// The longest words, the tallest lines and right-to-left, and a script without spaces.
INSTANTIATE_TEST_SUITE_P(Languages, Shots, testing::Values("de", "ar", "th"));

TEST_P(Shots, EveryScreenIsReachedAndEachOfItsLabelsShowsWhole) {
  const TemporaryFolder folder;
  const playtest::Report report = playtest::TakeShots(folder.Path(), GetParam());
  EXPECT_FALSE(report.Failed()) << report.Line();
  // The report line ends in a newline, which a raw string on one line cannot hold, so it is added
  // as a second literal.
  EXPECT_TRUE(report.Line().ends_with(R"("missing_glyphs":0,"overflows":0})"
                                      "\n"))
      << report.Line();
  for (const char* picture : {"Menu", "Level", "Level31Burn", "UIStore", "UIChestOpen-star", "UIWinMovesWheel"}) {
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / (std::string(picture) + ".png"))) << picture;
  }
}

TEST(ShotsOptions, ALanguageWithoutTextsIsRefused) {
  const TemporaryFolder folder;
  EXPECT_THROW(playtest::TakeShots(folder.Path(), "xx"), std::invalid_argument);
  // "id" heads the first column of kLanguageCodes, so a plain search of that row would find it and
  // take the text ids for a language.
  EXPECT_THROW(playtest::TakeShots(folder.Path(), "id"), std::invalid_argument);
}

}  // namespace
