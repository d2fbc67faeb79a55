/*
 * Measures the committed levels' baked tracks and fixtures to make sure that everything is
 * visible, nothing collides and the player has something to shoot at. Tracks are thinned to
 * samples that know their path, point index and any tunnel or bridge, and fixtures are reduced to
 * circles. ForEveryLevel hands each level to a check, which compares these by distance. Sizes are
 * written in canvas pixels and converted to world units, the unit of the level data.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/draw/Screen.h"
#include "tests/support/CommittedLevels.h"

namespace {

constexpr float kPixel = 1 / kCanvasUnitsPerWorldUnit;
constexpr float kScreenEdge = 640 * kPixel;
// Between the top bar and the boosters. A kerb may stray a hair beyond; a round rim may use the margin to the bars.
constexpr float kFieldTop = 278 * kPixel;
constexpr float kFieldBottom = -268 * kPixel;
// Lets a track's centre come within 35 pixels of the field's edge instead of 40, so it may lie
// between -233 and 243.
constexpr float kKerbSlack = 5 * kPixel;
constexpr float kRimSlack = 14 * kPixel;
// Half the width of each thing on the ground.
constexpr float kTrack = 40 * kPixel;
constexpr float kDais = 100 * kPixel;
constexpr float kHole = 60 * kPixel;
constexpr float kEntrance = 54 * kPixel;
constexpr float kChest = 38 * kPixel;
// Points of one path this near in number are the same stretch, not two that meet.
constexpr int kSameStretch = 22;

struct Sample {
  int path = 0;
  int index = 0;
  Vec2 at;
  bool inTunnel = false;
  bool onBridge = false;
};

// Takes every third point, which keeps the comparison of all pairs affordable. Samples stay
// ordered by path and index, and Obstacles relies on that order.
std::vector<Sample> SampleTracks(const LevelLayout& layout) {
  constexpr int kEvery = 3;
  std::vector<Sample> samples;
  for (int path = 0; path < std::ssize(layout.paths); ++path) {
    const std::vector<Vec2>& points = layout.paths[path].SetOfPoints;
    for (int i = 0; i < std::ssize(points); i += kEvery) {
      Sample& sample = samples.emplace_back(Sample{path, i, points[i]});
      for (const auto& t : layout.tunnels) sample.inTunnel |= t.path == path && t.from <= i && i <= t.to;
      // Only the upper path is marked; the track beneath a bridge still has to keep clear of all
      // others.
      for (const auto& b : layout.bridges) sample.onBridge |= b.above == path && b.from <= i && i <= b.to;
    }
  }
  return samples;
}

// The neighbours of a point are naturally close to it and must not count as a collision. A fixture
// with path -1 matches no sample, so it is held against the whole track.
bool SameStretch(const Sample& sample, int path, int index) {
  return sample.path == path && std::abs(sample.index - index) <= kSameStretch;
}

bool WithinField(Vec2 at, float reach) { return at.y + reach <= kFieldTop && at.y - reach >= kFieldBottom; }

struct Fixture {
  std::string name;
  Vec2 at;
  float radius = 0;
  int path = -1;  // the stretch that it belongs to, if any
  int index = 0;
};

// Two entrances suffice, since a layout with more than two paths is refused when it is parsed.
Vec2 EntranceOf(const LevelFields& level, int path) { return path == 0 ? level.StartPos : level.StartPos2; }

// Holes and entrances carry the index of their end of the path, so that the track leading to them
// is not reported. A missing chest is marked in z, but a missing entrance in x.
std::vector<Fixture> FixturesOf(const CommittedLevel& level) {
  std::vector<Fixture> fixtures = {{"the dais", level.fields.PlayerPos, kDais}};
  if (level.fields.ChestPos.z != LevelFields::kNowhere)
    fixtures.push_back({"the chest", level.fields.ChestPos, kChest});
  for (int path = 0; path < level.fields.lineCount; ++path) {
    const int last = static_cast<int>(level.layout.paths[path].SetOfPoints.size()) - 1;
    fixtures.push_back({"a hole", level.fields.finishPos[path], kHole, path, last});
    const Vec2 entrance = EntranceOf(level.fields, path);
    if (entrance.x != LevelFields::kNowhere) fixtures.push_back({"an entrance", entrance, kEntrance, path, 0});
  }
  return fixtures;
}

// Runs a check on every level. A check stops at its first fault, which keeps a report short.
void ForEveryLevel(void (*check)(const CommittedLevel&)) {
  // An ASSERT leaves only the check it stands in, so the remaining levels are still examined. As
  // check is a plain function pointer, the lambdas given to it cannot capture anything.
  for (const CommittedLevel& level : CommittedLevels()) {
    SCOPED_TRACE("level " + std::to_string(level.number) + ", " + level.layout.layout);
    check(level);
  }
}

TEST(LevelGeometry, TracksRunFromOutOfSightToTheirHolesWithinTheField) {
  ForEveryLevel([](const CommittedLevel& level) {
    constexpr int kFirstShownPoint = 5;
    for (int path = 0; path < level.fields.lineCount; ++path) {
      const std::vector<Vec2>& points = level.layout.paths[path].SetOfPoints;
      const Vec2 appearance = points[kFirstShownPoint];
      // By its sixth point the track must either lie more than half a ball beyond the side of the
      // screen or come out of its entrance.
      ASSERT_TRUE(std::abs(appearance.x) > kScreenEdge + kBallDiameter / 2 ||
                  glm::distance(appearance, EntranceOf(level.fields, path)) < 0.2f);
      // Baking may stop almost a whole step short of the last control point, so the hole must
      // match the last baked point instead.
      ASSERT_LT(glm::distance(points.back(), Vec2(level.fields.finishPos[path])), 0.01f);
      ASSERT_GT(level.layout.paths[path].LengthOfBezier, 19);

      bool entered = false;
      for (const Vec2 point : points) {
        const bool onScreen = std::abs(point.x) + kTrack < kScreenEdge;
        // A track may start beyond the side, but once its full width has been on screen it may not
        // leave again. The vertical limits hold from the first point on.
        ASSERT_TRUE(WithinField(point, kTrack - kKerbSlack) && (onScreen || !entered)) << point.x << "," << point.y;
        entered |= onScreen;
      }
    }
  });
}

TEST(LevelGeometry, BendsAreGentleEnoughThatBallsDoNotOverlap) {
  ForEveryLevel([](const CommittedLevel& level) {
    // Distances are compared between points seven apart, about one ball's spacing along the track.
    // On a bend the straight distance is shorter than the way along the curve, so balls would
    // overlap if it shrank below 0.97 * 7 * 0.098, about 0.665.
    constexpr size_t kPointsToNextBall = 7;
    constexpr float kLeastChordShare = 0.97f;  // what a bend of 57 pixels' radius leaves
    for (const BezierPath& path : level.layout.paths) {
      const std::vector<Vec2>& points = path.SetOfPoints;
      for (size_t i = kPointsToNextBall; i < points.size(); ++i) {
        const float spacing = glm::distance(points[i], points[i - 1]);
        ASSERT_NEAR(spacing, 0.0985f, 0.001f) << i;
        ASSERT_GT(glm::distance(points[i], points[i - kPointsToNextBall]),
                  kLeastChordShare * kPointsToNextBall * 0.098f)
            << i;
      }
    }
  });
}

TEST(LevelGeometry, TracksMeetOnlyAtTunnelsAndBridges) {
  ForEveryLevel([](const CommittedLevel& level) {
    const std::vector<Sample> samples = SampleTracks(level.layout);
    for (auto a = samples.begin(); a != samples.end(); ++a) {
      if (a->inTunnel || a->onBridge) continue;
      // Starting at a visits each pair once; the pair of a with itself is dropped by SameStretch.
      for (auto b = a; b != samples.end(); ++b) {
        if (b->inTunnel || b->onBridge || SameStretch(*a, b->path, b->index)) continue;
        // Two half widths make 80 pixels, at which the edges of both tracks just touch.
        ASSERT_GE(glm::distance(a->at, b->at), 2 * kTrack) << a->at.x << "," << a->at.y;
      }
    }
  });
}

TEST(LevelGeometry, DaisHolesEntrancesAndChestStandClear) {
  ForEveryLevel([](const CommittedLevel& level) {
    const std::vector<Sample> samples = SampleTracks(level.layout);
    const std::vector<Fixture> fixtures = FixturesOf(level);
    for (const Fixture& fixture : fixtures) {
      // The dais may overlap the margin by 14 of its 100 pixels, so its centre must lie between
      // -182 and 192 pixels.
      ASSERT_TRUE(WithinField(fixture.at, fixture.radius - kRimSlack)) << fixture.name;
      ASSERT_LT(std::abs(fixture.at.x) + fixture.radius, kScreenEdge) << fixture.name;
      for (const Sample& sample : samples) {
        if (SameStretch(sample, fixture.path, fixture.index)) continue;
        ASSERT_GE(glm::distance(sample.at, fixture.at), fixture.radius + kTrack) << fixture.name << " is on a track";
      }
      for (const Fixture& other : fixtures) {
        // Stopping at the fixture itself compares each pair once and never a fixture with itself.
        if (&other == &fixture) break;
        ASSERT_GE(glm::distance(other.at, fixture.at), fixture.radius + other.radius)
            << fixture.name << ", " << other.name;
      }
    }
  });
}

// The stretches of open track that a shot from `from` to `to` crosses before it is there.
std::vector<Sample> Obstacles(const std::vector<Sample>& samples, Vec2 from, Vec2 to) {
  // Both points must differ, because a zero vector has no direction to normalize.
  const Vec2 aim = glm::normalize(to - from);
  // The shot touches a ball at the target one diameter before their centres would meet.
  const float range = glm::distance(from, to) - kBallDiameter;
  std::vector<Sample> crossed;
  for (const Sample& sample : samples) {
    const Vec2 offset = sample.at - from;
    // Splits the offset into a part along the shot and a signed part across it. For aim (1, 0) and
    // offset (3, 0.2), ahead is 3 and aside is -0.2.
    const float ahead = offset.x * aim.x + offset.y * aim.y;
    const float aside = offset.x * aim.y - offset.y * aim.x;
    // A track in a tunnel cannot block a shot, but one on a bridge can.
    if (sample.inTunnel || ahead < 0 || ahead > range || std::abs(aside) > kBallDiameter / 2) continue;
    // Neighbouring samples of one crossing are merged: indices 30, 33 and 36 give one entry, and
    // 90 starts another.
    if (crossed.empty() || !SameStretch(crossed.back(), sample.path, sample.index)) crossed.push_back(sample);
  }
  return crossed;
}

TEST(LevelGeometry, TheFrontOfAChainAndTheChestCanBeShotAt) {
  ForEveryLevel([](const CommittedLevel& level) {
    const std::vector<Sample> samples = SampleTracks(level.layout);
    const Vec2 shooter = level.fields.PlayerPos;
    // A front ball is shielded only by the balls behind it.
    const auto inReach = std::ranges::count_if(samples, [&](const Sample& front) {
      // Balls enter at index 0, so those behind the front one have lower indices on the same path.
      // With the front at 90, a crossing at 30 is occupied and blocks the shot, while one at 150
      // is still empty.
      return !front.inTunnel && std::ranges::none_of(Obstacles(samples, shooter, front.at), [&](const Sample& other) {
        return other.path == front.path && other.index < front.index;
      });
    });
    // Whole-number division drops the fraction, so at least 51 percent is needed.
    ASSERT_GT(inReach * 100 / std::ssize(samples), 50) << "percent of the track are in reach";
    if (level.fields.ChestPos.z == LevelFields::kNowhere) return;
    ASSERT_LE(Obstacles(samples, shooter, level.fields.ChestPos).size(), 2u) << "tracks lie before the chest";
  });
}

}  // namespace
