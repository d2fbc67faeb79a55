/*
 * Makes the particle styles that other effects share, as plain values that the caller may still
 * adjust. Debris, Twinkles and Smoke turn a reach into a starting speed through kDrag; Wave and
 * Flash are one swelling sprite; Glitter is Twinkles turned from a burst into a steady flow.
 */
#include "scenes/level/effects/Sparks.h"

#include "scenes/level/Look.h"

namespace sparks {
namespace {

// Under drag a particle comes to rest after speed / drag.
constexpr float kDrag = 5;

// The scale is the wanted diameter over the picture's width: radius 52 with a picture 200 wide
// gives 0.52, or 104 across. That size is reached only at the end of its life.
ParticleStyle Swelling(const Sprite& sprite, Color color, float radius, float seconds, float firstScale) {
  return {.sprites = {sprite},
          .colors = {color},
          .additive = true,
          .burst = 1,
          .life = {seconds},
          .scale = {2 * radius / sprite.Size().x},
          .scaleOverLife = {{0, firstScale}, {1, 1, Ease::OutQuad}},
          .alphaOverLife = {{0.2f, 1}, {1, 0}}};
}

}  // namespace

// Reach 80 gives speeds of 160 to 400, and the fastest comes to rest 400 / 5 = 80 away, before
// gravity adds its pull.
ParticleStyle Debris(std::vector<Sprite> sprites, int count, float reach) {
  return {.sprites = std::move(sprites),
          .burst = count,
          .radius = {6, 16},
          .life = {0.45f, 0.75f},
          .speed = {reach * kDrag * 0.4f, reach * kDrag},
          .gravity = {0, -220},
          .drag = kDrag,
          .scale = {0.6f, 1.1f},
          .rotation = {0, 360},
          .spin = {-420, 420},
          .scaleOverLife = {{0.55f, 1}, {1, 0.2f}},
          .alphaOverLife = {{0.85f, 1}, {1, 0}}};
}

// Opacity is held at 1, so a twinkle goes out by shrinking to nothing.
ParticleStyle Twinkles(int count, float reach) {
  return {.sprites = {"play/fx-sparkle"},
          .colors = {kWhite, kWhite, look::kSunlight},
          .burst = count,
          .life = {0.4f, 0.8f},
          .speed = {reach * kDrag * 0.5f, reach * kDrag},
          .drag = kDrag,
          .scale = {0.45f, 0.9f},
          .spin = {-90, 90},
          .scaleOverLife = {{0, 0.3f}, {0.4f, 1}, {1, 0}},
          .alphaOverLife = {{0, 1}}};
}

ParticleStyle Smoke(Color color, int count, float reach) {
  return {.sprites = {"play/fx-smoke"},
          .colors = {color},
          .burst = count,
          .life = {0.5f, 0.9f},
          .speed = {reach * kDrag * 0.5f, reach * kDrag},
          .gravity = {0, 70},
          .drag = kDrag,
          .scale = {reach / 90, reach / 60},
          .rotation = {0, 360},
          .spin = {-60, 60},
          .scaleOverLife = {{0, 0.4f}, {1, 1.1f, Ease::OutQuad}},
          .alphaOverLife = {{0.25f, 1}, {1, 0}}};
}

ParticleStyle Wave(Color color, float radius, float seconds) {
  return Swelling("play/fx-ring", color, radius, seconds, 0.1f);
}

ParticleStyle Flash(Color color, float radius, float seconds) {
  return Swelling("play/fx-glow", color, radius, seconds, 0.6f);
}

ParticleStyle Glitter(float perSecond, Vec2 area) {
  // There is no burst, and a reach of 6 makes speeds of only 15 to 30, so they nearly stand where
  // they appear.
  ParticleStyle style = Twinkles(0, 6);
  style.rate = perSecond;
  style.area = area;
  style.trails = true;
  return style;
}

}  // namespace sparks
