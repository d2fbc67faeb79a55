/*
 * Checks the step that turns the text tables of layouts and campaign into level files. One test
 * rebuilds the files from the tables in the source tree and compares them with the committed ones,
 * in both directions. The other feeds in small faulty tables and expects an exception whose
 * message names the fault and, in nearly all cases, the table and line.
 */
#include "tools/levels/LevelFiles.h"

#include <gmock/gmock.h>

#include "tests/support/Folders.h"
#include "tools/support/WholeFiles.h"

namespace {

TEST(LevelFiles, TheTablesReproduceTheCommittedFiles) {
  const std::filesystem::path tables = SourceFolder() / "tools/levels";
  const std::filesystem::path resources = SourceFolder() / "resources";
  auto made = levels::MakeLevelFiles(ReadFile(tables / "layouts.txt"), ReadFile(tables / "campaign.txt"));
  for (const std::string folder : {"Map/", "Content/"}) {
    for (const auto& file : std::filesystem::directory_iterator(resources / folder)) {
      const std::string name = folder + file.path().filename().string();
      ASSERT_EQ(ReadFile(file.path()), made[name]) << name << " is stale: run velmora-levels";
      // Erasing each match leaves in the map just the files that the tables make but the folders
      // lack, which the last check counts.
      made.erase(name);
    }
  }
  EXPECT_EQ(made.size(), 0u) << "files are missing: run velmora-levels";
}

TEST(LevelFiles, AFaultInATableIsReportedWithItsLine) {
  const std::string heading = "layout bend shooter 640,355 chest 900,355\n";
  const std::string bend = heading + "corners -72,122 1100,122/100 1100,560  # a comment\n";
  const std::string level = "\n1 frost bend x 3 40 10 0.1 100 200 300 ";
  const struct {
    std::string layouts, campaign, report;
  } cases[] = {
      {heading + "curve 0,0 100,oops 200,0", level, "layouts.txt:2: \"oops\""},
      {heading + "curve 0,0 100,0", level, "layouts.txt:2: the line ends too soon"},
      {heading + "corners 0,0 500,0/90 500,100 0,100", level, "layouts.txt:2: no room"},
      {heading + "tunnel 100,100 50", level, "layouts.txt:2: a layout begins"},
      {bend + bend, level, "layouts.txt:3: a second layout"},
      {bend + "twin z", level, "layouts.txt:3: \"z\""},
      {heading, level, "campaign.txt:2: a layout has one track or two"},
      {bend, "1 frost twist - 3 40 10 0.1 100 200 300", "campaign.txt:1: unknown layout"},
      {bend, level + level, "campaign.txt:3: expected level 2"},
      {bend, level + "bats=3", "campaign.txt:2: unknown extra"},
      {bend, level + "stone=3 burn=3", "campaign.txt:2: a level with stones"},
      {bend + "twin xy", level + "birds=3", "campaign.txt:2: two chains"},
      {bend, level + "locks=21", "level 1 has too few balls"},
  };
  // The unspoilt tables must pass, or the cases below could be failing for a fault they all share.
  EXPECT_EQ(levels::MakeLevelFiles(bend, level).size(), 2u);
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { levels::MakeLevelFiles(bad.layouts, bad.campaign); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad.report)));
  }
}

}  // namespace
