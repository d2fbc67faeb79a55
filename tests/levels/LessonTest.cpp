#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/draw/Screen.h"
#include "tests/support/CommittedLevels.h"

namespace {

constexpr int kLessonAttempts = 3;
constexpr float kFirstMatchablePoint = 10;
constexpr int kStone = 6, kBurn = 7, kDrawnColour = 8, kIced = 100, kWebbed = 300;

const CommittedLevel& Level(int number) { return CommittedLevels().at(number - 1); }

// The first chain as it stands when its opening roll has ended, and rolls on from there.
struct OpeningChain {
  const CommittedLevel& level;
  float ballScale = 1;

  int Count() const { return level.fields.startBallCounts[0]; }
  float Diameter() const { return kBallDiameter * ballScale; }

  // In baked points, as `rolled` is.
  float Place(int ball, float rolled) const {
    return static_cast<float>(Count() - 1 - ball) * Diameter() / level.layout.paths[0].interval + rolled;
  }
  Vec2 Position(int ball, float rolled) const {
    const BezierPath& path = level.layout.paths[0];
    const float place = Place(ball, rolled);
    const auto point = static_cast<size_t>(place);
    return Lerp(path.SetOfPoints.at(point), path.SetOfPoints.at(point + 1), place - static_cast<float>(point));
  }
};

struct Hit {
  int ball = 0;
  int place = 0;  // the index that the shot takes in the chain
};

// Every first contact that a shot at `target` can make, however its steps and the end of the opening roll fall.
std::vector<Hit> PossibleHits(const OpeningChain& chain, int target) {
  constexpr float kMouth = 1, kShotStep = 0.4f, kRange = 10;
  const Vec2 shooter = chain.level.fields.PlayerPos;
  std::vector<Hit> hits;
  for (const float overrun : {1.f, 2.f, 3.f}) {
    const Vec2 aim = glm::normalize(chain.Position(target, overrun) - shooter);
    for (const float phase : {0.f, 0.25f, 0.5f, 0.75f}) {
      const size_t before = hits.size();
      for (float step = phase; hits.size() == before && step * kShotStep < kRange; ++step) {
        const Vec2 shot = shooter + aim * (kMouth + step * kShotStep);
        const float rolled = overrun + (step + 1) * chain.level.fields.speeds[0];
        for (int ball = 0; ball < chain.Count(); ++ball) {
          const auto distance = [&](float lead) { return glm::distance(shot, chain.Position(ball, rolled + lead)); };
          if (distance(0) < chain.Diameter()) hits.push_back({ball, distance(-1) > distance(1) ? ball : ball + 1});
        }
      }
      EXPECT_GT(hits.size(), before) << "the shot misses";
    }
  }
  return hits;
}

// The shooter's colour: its script names a place among the colours on the chain.
int MagazineColour(const LevelFields& level, int attempt, int ball) {
  std::set<int> colours;
  for (int i = 0; i < level.startBallCounts[0]; ++i) {
    if (const int colour = level.fixLeveleData.at(attempt).at(i) % 100; colour < kStone) colours.insert(colour);
  }
  return std::vector(colours.begin(), colours.end()).at(level.fixMouthData.at(attempt).at(ball));
}

// A letter for each cell: A the shooter's colour, b another, W webbed A, i iced, s stone, f burn ball, ? drawn by lot.
std::string Spell(const std::vector<int>& row, int shooterColour) {
  std::string letters;
  for (const int cell : row) {
    if (cell == shooterColour)
      letters += 'A';
    else if (cell == kWebbed + shooterColour)
      letters += 'W';
    else if (cell / 100 == kIced / 100)
      letters += 'i';
    else if (cell == kStone)
      letters += 's';
    else if (cell == kBurn)
      letters += 'f';
    else
      letters += cell < kDrawnColour ? 'b' : '?';
  }
  return letters;
}

TEST(Lessons, TheAutomaticShotShowsTheLessonWhereThePlayerCanSeeIt) {
  const struct {
    int level;
    float ballScale;
    std::string opening;
    int target;
    int firstPlace, lastPlace;  // where the shot may come to lie
  } lessons[] = {
      {1, 1.0f, "AAb", 0, 0, 2}, {1, 1.2f, "AAb", 0, 0, 2},  {4, 1, "iAAb", 0, 1, 1},   {10, 1, "AAsb", 1, 0, 2},
      {15, 1, "WAAb", 1, 0, 3},  {26, 1, "bbbAAb", 4, 3, 5}, {31, 1, "bbfbA", 2, 2, 3},
  };
  for (const auto& lesson : lessons) {
    SCOPED_TRACE("level " + std::to_string(lesson.level));
    const OpeningChain chain{Level(lesson.level), lesson.ballScale};
    const LevelFields& fields = chain.level.fields;
    for (int attempt = 0; attempt < kLessonAttempts; ++attempt) {
      const std::string letters = Spell(fields.fixLeveleData.at(attempt), MagazineColour(fields, attempt, 0));
      EXPECT_EQ(letters.substr(0, lesson.opening.size()), lesson.opening);
    }
    for (const auto [ball, place] : PossibleHits(chain, lesson.target)) {
      EXPECT_TRUE(place >= lesson.firstPlace && place <= lesson.lastPlace) << "the shot goes to place " << place;
      // A burn ball must be touched before any other.
      EXPECT_TRUE(lesson.opening[lesson.target] != 'f' || ball == lesson.target) << "the shot touches ball " << ball;
    }
    // The speech bubble fills the top of the screen and the speaker its left; no ball matches before point 10.
    for (int ball = 0; ball < std::ssize(lesson.opening); ++ball) {
      EXPECT_GE(chain.Place(ball, 0), kFirstMatchablePoint) << "ball " << ball << " cannot match yet";
      const Vec2 onCanvas = chain.Position(ball, 2) * kCanvasUnitsPerWorldUnit;
      EXPECT_TRUE(onCanvas.x > -280 && onCanvas.x < 600 && onCanvas.y < 0) << "ball " << ball << " is hidden";
    }
  }
}

TEST(Lessons, TheTaughtKeyOpensALockAheadAndOneChipBreaksTheTaughtIce) {
  const std::vector<int>& marks = Level(26).fields.keyLockData;
  ASSERT_GE(marks.size(), 5u);
  EXPECT_EQ(std::count(marks.begin(), marks.begin() + 3, 2), 1);
  EXPECT_EQ(marks[3], 0);
  EXPECT_EQ(marks[4], 1);
  EXPECT_EQ(Level(4).fields.iceLayers, 1);
}

TEST(Lessons, TheSwapIsTaughtUnderItsArrowWithTwoColours) {
  const LevelFields& level = Level(2).fields;
  EXPECT_LT(glm::distance(Vec2(level.PlayerPos) * kCanvasUnitsPerWorldUnit, Vec2(15.8f, 29)), 0.5f);
  for (int attempt = 0; attempt < kLessonAttempts; ++attempt) {
    EXPECT_NE(MagazineColour(level, attempt, 0), MagazineColour(level, attempt, 1));
  }
}

TEST(Lessons, TheDiscardedBallCrossesNoTrack) {
  const Vec2 shooter = Level(3).fields.PlayerPos;
  const Vec2 aim = glm::normalize(Vec2(1.3f, 3.2f) - shooter);
  for (const Vec2 point : Level(3).layout.paths[0].SetOfPoints) {
    const Vec2 nearest = shooter + aim * std::max(0.f, glm::dot(point - shooter, aim));
    ASSERT_GT(glm::distance(point, nearest), kBallDiameter);
  }
}

}  // namespace
