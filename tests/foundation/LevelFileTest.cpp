/*
 * Feeds level XML to ParseLevelFile and checks the LevelFields that come back. The parser also
 * takes the fields of the level before, so the tests follow three outcomes for each element: read,
 * carried over from the previous fields, or reset to a default. Malformed values must throw a
 * LevelFileError that names the element.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "foundation/level/LevelFile.h"
#include "tests/support/GermanLocale.h"

namespace {

using testing::ElementsAre;

LevelFields Parse(const std::string& elements, const LevelFields& previous = {}) {
  return ParseLevelFile("<Root>" + elements + "</Root>", previous);
}

// Holds the awkward but accepted forms as well: spaces and plus signs, surplus values such as
// "ignored" and "oops", an unknown element, and an XML comment in the middle of BirdData.
// LineCount comes twice, and the 2 is the one that carries over.
constexpr char kEverything[] = R"(
  <LevelData> 0,101,7,9 # 2, 3,6 </LevelData>  <MouthBallData>0,1 # 2,3,oops</MouthBallData>
  <StarScores>500, 900,+1500,ignored</StarScores>  <SameColorRate>40,55</SameColorRate>
  <LineCount>2</LineCount>  <LineCount>1</LineCount>  <BallScale>1.25</BallScale>  <Unknown>x</Unknown>
  <IceRate>1</IceRate> <WebRate>2</WebRate> <IceLayers>3</IceLayers> <StoneRate>4</StoneRate> <BurnRate>5</BurnRate>
  <PlayerBase>0.5,-1</PlayerBase> <ChestPos>2,3</ChestPos> <StartBase>4,5,90</StartBase> <StartBase2>6,7,-45</StartBase2>
  <BallCount1>3</BallCount1> <ColorCount1>4</ColorCount1> <StartBallCount1>2</StartBallCount1>
  <Speed1>0.1</Speed1> <StartSpeed1>1.5</StartSpeed1> <FinishBase1>8,9</FinishBase1>
  <BallCount2>30</BallCount2> <ColorCount2>5</ColorCount2> <StartBallCount2>20</StartBallCount2>
  <Speed2>0.2</Speed2> <StartSpeed2>2.5</StartSpeed2> <FinishBase2>-8,-9</FinishBase2>
  <BirdData> 1,0,2,<!-- the last two -->1,1 </BirdData>  <KeyLockData>1,0,2</KeyLockData>)";

// What carries over from kEverything into a file that says nothing.
const LevelFields kCarried{
    .lineCount = 2,
    .PlayerPos = {0.5, -1, 0},
    .ChestPos = {-100, -100, -100},
    .ballCounts = {3, 30},
    .colorCounts = {4, 5},
    .startBallCounts = {2, 20},
    .speeds = {0.1f, 0.2f},
    .startSpeeds = {1.5, 2.5},
    .finishPos = {Vec3(8, 9, 0), Vec3(-8, -9, 0)},
    .starScores = {500, 900, 1500},
    .StartPos = {-100, -100, 0},
    .StartPos2 = {-100, -100, 0},
    .ballScale = 1,
};

TEST(LevelFileTest, EveryElementReachesItsField) {
  const LevelFields level = Parse(kEverything);
  EXPECT_THAT(level.sameColorRate, ElementsAre(40, 55));
  EXPECT_EQ(level.ballScale, 1.25);
  EXPECT_THAT((std::array{level.iceRate, level.webRate, level.iceLayers, level.stoneRate, level.burnRate}),
              ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT((std::array{level.ChestPos, level.StartPos, level.StartPos2}),
              ElementsAre(Vec3(2, 3, 0), Vec3(4, 5, 0), Vec3(6, 7, 0)));
  // The third number of a start base goes to the rotation and not into the position.
  EXPECT_EQ(std::pair(level.StartRotation, level.StartRotation2), std::pair(90, -45));
  EXPECT_THAT(level.birdData, ElementsAre(1, 0, 2, 1, 1));
  // The total matches the three entries that equal 1, not the five entries or their sum, which is
  // also 5.
  EXPECT_EQ(level.totalBirdCount, 3);
  EXPECT_THAT(level.keyLockData, ElementsAre(1, 0, 2));
  // Groups are parted by # and cut to their first three numbers, so 0,101,7,9 loses the 9. Mouth
  // groups here keep two, which is why "oops" is never read as a number.
  EXPECT_EQ(level.fixLeveleData, (LevelFields::Script{{0, 101, 7}, {2, 3, 6}}));
  EXPECT_EQ(level.fixMouthData, (LevelFields::Script{{0, 1}, {2, 3}}));

  // An empty file keeps the player's place, the star scores, the line count and the values of both
  // lines. The ball scale goes back to 1 and the chest and start places to -100, while rates,
  // rotations and lists return to their defaults.
  EXPECT_EQ(Parse("", level), kCarried);
}

TEST(LevelFileTest, ElementsThatAreTooShortChangeNothing) {
  const LevelFields before = Parse(kEverything);
  // Star scores and start bases need three numbers, places need two. The line count of -3 is
  // raised to 1, so the second line is not read and the words in BallCount2 raise no error.
  const LevelFields level = Parse(
      "<StarScores>1,2</StarScores><PlayerBase>1</PlayerBase><ChestPos>1</ChestPos><StartBase>1,2</StartBase>"
      "<LineCount>-3</LineCount><BallCount2>not read</BallCount2>"
      "<LevelData>1,2,3,4,55</LevelData><MouthBallData>1,2,3,4,55 </MouthBallData>",
      before);
  EXPECT_EQ(level.starScores, before.starScores);
  EXPECT_EQ(level.PlayerPos, before.PlayerPos);
  // A chest element that is present but too short keeps the old place, whereas a file without one
  // resets it to -100.
  EXPECT_EQ(level.ChestPos, before.ChestPos);
  EXPECT_EQ(level.StartPos, before.StartPos);
  EXPECT_EQ(level.lineCount, 1);
  // The same list without a # ends differently in the two fields: LevelData yields no group at
  // all, MouthBallData a single group with all five numbers uncut.
  EXPECT_THAT(level.fixLeveleData, testing::IsEmpty());
  EXPECT_THAT(level.fixMouthData, ElementsAre(ElementsAre(1, 2, 3, 4, 55)));
}

TEST(LevelFileTest, APlaceTakesXAndYAndOnlyTheChestIsLaidFlat) {
  LevelFields previous;
  for (Vec3* place : {&previous.PlayerPos, &previous.ChestPos, &previous.StartPos, &previous.StartPos2,
                      &previous.finishPos[0], &previous.finishPos[1]}) {
    // A z of 7 marks what came from the previous level, so the result shows who writes z. The
    // chest alone gets 0; even the reset of the absent StartBase2 touches just x and y.
    place->z = 7;
  }
  const LevelFields level = Parse(
      "<PlayerBase>1,2</PlayerBase><ChestPos>3,4</ChestPos><StartBase>5,6,0</StartBase>"
      "<FinishBase1>9,10</FinishBase1><FinishBase2>11</FinishBase2>",
      previous);
  EXPECT_THAT(
      (std::array{level.PlayerPos, level.ChestPos, level.StartPos, level.StartPos2, level.finishPos[0],
                  level.finishPos[1]}),
      ElementsAre(Vec3(1, 2, 7), Vec3(3, 4, 0), Vec3(5, 6, 7), Vec3(-100, -100, 7), Vec3(9, 10, 7), Vec3(0, 0, 7)));
}

// The files are written with a decimal point, whatever the player's locale would write.
TEST(LevelFileTest, NumbersReadTheSameInAGermanLocale) {
  // The locale stays German until this object goes out of scope, so it has to outlive both parses.
  const GermanLocale german;
  const LevelFields level = Parse(
      "<BallScale> 1.25 </BallScale><Speed1>0.5</Speed1><StartSpeed1>-2.75</StartSpeed1>"
      "<PlayerBase>1.5,-0.25</PlayerBase><StarScores>1000,2000,3500</StarScores>");
  // These fractions are exact in binary, so comparing them with == is sound.
  EXPECT_EQ(level.ballScale, 1.25f);
  EXPECT_EQ(std::pair(level.speeds[0], level.startSpeeds[0]), std::pair(0.5f, -2.75f));
  EXPECT_EQ(level.PlayerPos, Vec3(1.5, -0.25, 0));
  EXPECT_EQ(level.starScores, (std::array{1000, 2000, 3500}));
  // A reader that followed the locale would take this as 1.25, so the throw proves the comma is
  // refused.
  EXPECT_THROW(Parse("<BallScale>1,25</BallScale>"), LevelFileError);
}

TEST(LevelFileTest, AFaultNamesItsElement) {
  // Each text breaks one rule: a list may not be empty or end in a comma, whole numbers take no
  // fraction and must fit an int, nan is no scale, and there are at most two lines. A last
  // LevelData group of two numbers is too short, and a closing # leaves an empty last group.
  const std::pair<std::string, std::string> faults[] = {
      {"BirdData", ""},
      {"SameColorRate", "1,2,"},
      {"IceRate", "1.5"},
      {"BallCount1", "99999999999"},
      {"Speed1", "0,1"},
      {"BallScale", "nan"},
      {"StartBase", "1,2,3.5"},
      {"LineCount", "3"},
      {"LevelData", "1,2,3 # 1,2 "},
      {"MouthBallData", "1,2,3#1,2,3#"},
  };
  for (const auto& [name, text] : faults) {
    const std::string element = "<" + name + ">" + text + "</" + name + ">";
    EXPECT_THAT([&] { Parse(element, kCarried); }, testing::ThrowsMessage<LevelFileError>(testing::HasSubstr(name)));
  }
  // These skip Parse, which would wrap them in a valid root. They are an empty text, an element
  // left open and a root of the wrong name.
  for (const char* document : {"", "<Root><IceRate></Root>", "<Level/>"}) {
    EXPECT_THROW(ParseLevelFile(document), LevelFileError) << document;
  }
}

}  // namespace
