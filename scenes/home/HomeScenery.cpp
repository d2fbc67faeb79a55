/*
 * Fills the home canvas with moving scenery: a picture is placed first, then its object gets a
 * clip that repeats. The clips move it by offsets from where it was placed and end on the values
 * they began with, so that no jump shows when they start over. The logo goes in after the cloud
 * and the gulls, and the dragon comes last.
 */
#include "scenes/home/HomeScenery.h"

#include "scenes/kit/Kit.h"

namespace {

struct Gull {
  Vec2 at;
  float side;
  int beats;  // of its wings, in one glide there and back
};

constexpr std::array kGulls{Gull{{50, 30}, 22, 16}, Gull{{76, 44}, 17, 19}, Gull{{28, 48}, 14, 22}};
constexpr float kGlideSeconds = 18;
constexpr Vec2 kCloud{290, 292};
constexpr float kCloudSpeed = 7;
constexpr float kOffScreen = 740;

void AddCloud(Object& canvas) {
  Object& cloud = kit::Icon(canvas, "home/cloud", kCloud).GetObject().SetOpacity(0.9f);
  // The cloud leaves on the right after (740 - 290) / 7 = 64.3 s. Two keys at that same moment
  // carry it unseen from x 740 to -740, and it is home again at 1480 / 7 = 211.4 s, having kept
  // one speed throughout.
  const float leaves = (kOffScreen - kCloud.x) / kCloudSpeed;
  const float round = 2 * kOffScreen / kCloudSpeed;
  const Curve way{{0, 0},
                  {leaves, kOffScreen - kCloud.x, Ease::Linear},
                  {leaves, -kOffScreen - kCloud.x},
                  {round, 0, Ease::Linear}};
  kit::Loop(cloud, Clip("drift", round).X(cloud, way));
}

void AddGull(Object& canvas, const Gull& gull) {
  Object& bird = kit::Icon(canvas, "home/gull", gull.at, gull.side).GetObject();
  kit::Loop(bird, Clip("glide", kGlideSeconds)
                      .X(bird, kit::Swing(kGlideSeconds, 1, 0, -5 * gull.side))
                      .Y(bird, kit::Swing(kGlideSeconds, 3, 0, 7))
                      .ScaleY(bird, kit::Swing(kGlideSeconds, gull.beats, 1.5f, 0.8f)));
}

}  // namespace

void AddHomeScenery(Object& canvas) {
  AddCloud(canvas);
  for (const Gull& gull : kGulls) AddGull(canvas, gull);

  Object& logo = kit::Icon(canvas, "home/logo", {5, 166}).GetObject();
  kit::Bob(logo, 5);
  kit::Twinkles(logo, {}, {620, 110});
  kit::Mascot(canvas, kit::Mood::Calm, {-336, -169}, 0.92f);
}
