/*
 * Feeds small XML texts to the level layout parser and checks both what it reads and how it
 * refuses bad input. A good text yields names, baked paths, tunnels and bridges, whose ranges are
 * indices into the baked points. A bad one must throw a runtime_error that begins with the given
 * file name and describes the fault.
 */
#include "gameplay/path/LevelLayout.h"

#include <gtest/gtest.h>

namespace {

// A length of 3 holds 30 whole steps of 0.098, plus the starting point. The last valid index is
// therefore 30, and a tunnel that ends at 31 is refused below.
const std::string kPath = R"(<Path interval="0.1">0,0 1,0 2,0 3,0</Path>)";  // bakes to 31 points

std::string Content(const std::string& body) {
  return R"(<LevelContent world="frost" layout="twin-line">)" + body + "</LevelContent>";
}

TEST(LevelLayout, ReadsAndBakesAContentFile) {
  // The tunnel stands before the path it names, so references can be checked only once all paths
  // are read. The bridge's range counts points of the upper path: 30 is the last point of path 0,
  // but lies beyond the shorter bake of path 1. The line break inside the second path must count
  // as a separator.
  const LevelLayout layout = ParseLevelLayout(Content(kPath + R"(
      <Tunnel path="1" from="3" to="8"/>
      <Path interval="0.2">0,-2 0,-1
                           0,1 0,2.5</Path>
      <Bridge above="0" under="1" from="20" to="30"/>)"),
                                              "test.xml");
  EXPECT_EQ(layout.world, "frost");
  EXPECT_EQ(layout.layout, "twin-line");
  ASSERT_EQ(layout.paths.size(), 2u);
  EXPECT_EQ(layout.paths[0].SetOfPoints.size(), 31u);
  EXPECT_EQ(layout.paths[1].interval, 0.2f);
  EXPECT_EQ(layout.paths[1].EvoPoint.back(), Vec2(0, 2.5f));
  ASSERT_EQ(layout.tunnels.size(), 1u);
  const auto [path, from, to] = layout.tunnels[0];
  EXPECT_EQ(std::tuple(path, from, to), std::tuple(1, 3, 8));
  ASSERT_EQ(layout.bridges.size(), 1u);
  const auto [above, under, deckFrom, deckTo] = layout.bridges[0];
  EXPECT_EQ(std::tuple(above, under, deckFrom, deckTo), std::tuple(0, 1, 20, 30));
}

TEST(LevelLayout, NamesTheFileAndTheFault) {
  // Each case holds one fault and a fragment of the message expected for it. A range must grow, so
  // 5 to 5 fails, and a number must use up its whole attribute, so 5x fails.
  const std::pair<std::string, std::string> cases[] = {
      {"<LevelContent", "at byte"},
      {"<Root/>", "not a LevelContent"},
      {R"(<LevelContent world="../x" layout="a"/>)", "world"},
      {Content(""), "no Path"},
      {Content(kPath + kPath + kPath), "more than two"},
      {Content(R"(<Path interval="0.1">0,0 1,0 2,0</Path>)"), "3 control points"},
      {Content(R"(<Path interval="0.1">0,0 1,0 2 3,0</Path>)"), "not a point"},
      {Content(R"(<Path interval="0.1">0,0 1,nan 2,0 3,0</Path>)"), "point's y"},
      {Content(R"(<Path interval="0.1">0,0 1e9,0 2,0 3,0</Path>)"), "point's x"},
      {Content(R"(<Path interval="0.1">1,1 1,1 1,1 1,1</Path>)"), "too short"},
      {Content(R"(<Path interval="0.01">0,0 1,0 2,0 3,0</Path>)"), "Path interval"},
      {Content(kPath + R"(<Tunnel path="1" from="1" to="2"/>)"), "Tunnel path"},
      {Content(kPath + R"(<Tunnel path="0" from="5" to="5"/>)"), "Tunnel to"},
      {Content(kPath + R"(<Tunnel path="0" from="5" to="31"/>)"), "Tunnel to"},
      {Content(kPath + R"(<Tunnel path="0" from="5x" to="9"/>)"), "Tunnel from"},
      {Content(kPath + kPath + R"(<Bridge above="1" under="1" from="1" to="2"/>)"), "two different paths"},
  };
  for (const auto& [xml, fault] : cases) {
    try {
      ParseLevelLayout(xml, "bad.xml");
      // Reached only if the parser returned without throwing.
      ADD_FAILURE() << "accepted " << xml;
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with("bad.xml: ") && message.find(fault) != std::string::npos) << message;
    }
  }
}

}  // namespace
