/*
 * Makes lights, particle emitters and ready-made motions for the kit. The particle effects differ
 * only in the style they pass to Emitter, and the repeating motions go through Loop, mostly with a
 * curve from Swing. Loop and PopIn each add an animator of their own to the object, with the clip
 * as its initial state, so nobody has to trigger it.
 */
#include "scenes/kit/Effects.h"

#include "engine/animation/Particles.h"
#include "engine/draw/Screen.h"
#include "scenes/kit/Pictures.h"

namespace kit {
namespace {

constexpr float kRaysTurnSeconds = 30;
constexpr float kAreaPerTwinkle = 14000;  // each second
constexpr float kPulseSeconds = 1.2f;
constexpr float kBobSeconds = 1.8f;
constexpr float kPopSeconds = 0.35f;

// Returns the new child and not `parent`, so an effect can be moved or hidden by itself.
Object& Emitter(Object& parent, Vec2 at, ParticleStyle style) {
  return parent.AddChild("Particles", at).Add<Particles>(std::move(style)).GetObject();
}

}  // namespace

Object& Rays(Object& parent, Vec2 at, float diameter, Color color) {
  Image& rays = Icon(parent, "ui/rays", at, diameter);
  rays.color = color;
  Object& object = rays.GetObject();
  // A full turn ends in the position it began in, so the loop is seamless, at 12 degrees a second.
  Loop(object, Clip("turn", kRaysTurnSeconds).Rotation(object, {{0, 0}, {kRaysTurnSeconds, -360, Ease::Linear}}));
  return object;
}

Object& Glow(Object& parent, Vec2 at, float diameter, Color color) {
  Image& glow = Icon(parent, "ui/glow", at, diameter);
  glow.color = color;
  return glow.GetObject();
}

Object& Twinkles(Object& parent, Vec2 at, Vec2 area) {
  // The rate grows with the area so that the density stays the same: 620 x 110 gives 4.9 a second.
  // Small areas are held at 1.5, as 130 x 110 would give just 1.
  return Emitter(parent, at,
                 {.sprites = {"ui/sparkle"},
                  .rate = std::max(1.5f, area.x * area.y / kAreaPerTwinkle),
                  .area = area,
                  .life = {0.7f, 1.2f},
                  .scale = {0.35f, 0.7f},
                  .spin = {-40, 40},
                  .scaleOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                  .alphaOverLife = {{0, 1}}});
}

Object& StarBurst(Object& parent, Vec2 at, float radius) {
  constexpr float kDrag = 4;
  // Size grows with the square root of the radius, so big bursts don't get huge stars. A radius of
  // 160 gives size 1, 28 particles and speeds of 288 to 640; a radius of 40 gives size 0.5 and 16
  // particles.
  const float size = std::sqrt(radius / 160);
  return Emitter(parent, at,
                 {.sprites = {"ui/star-small", "ui/sparkle", "ui/sparkle"},
                  .burst = 12 + static_cast<int>(radius / 10),
                  .life = {0.55f, 0.95f},
                  .speed = {radius * kDrag * 0.45f, radius * kDrag},
                  .gravity = {0, -radius * 0.6f},
                  .drag = kDrag,
                  .scale = {0.35f * size, 0.8f * size},
                  .rotation = {0, 360},
                  .spin = {-220, 220},
                  .scaleOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0.3f}}});
}

Object& Confetti(Object& parent) {
  // The emitter lies above the screen's top edge so that pieces start out of sight. The burst
  // fills the air at once; afterwards 26 a second, living 3.5 to 5 s, keep about 110 pieces
  // falling.
  return Emitter(parent, {0, kScreenSize.y / 2 + 20},
                 {.sprites = {"ui/confetti"},
                  .colors = {Color::Hex(0x63D555), Color::Hex(0xFFE755), Color::Hex(0xBD67F1), Color::Hex(0xFF9B39),
                             Color::Hex(0xF54D5F), Color::Hex(0x4BA8F9)},
                  .burst = 50,
                  .rate = 26,
                  .area = {kScreenSize.x, 20},
                  .life = {3.5f, 5},
                  .direction = {245, 295},
                  .speed = {80, 330},
                  .gravity = {0, -42},
                  .drag = 0.7f,
                  .scale = {0.55f, 1},
                  .rotation = {0, 360},
                  .spin = {-320, 320},
                  .alphaOverLife = {{0.85f, 1}, {1, 0}}});
}

// The clip should end on the values it starts with, or the object jumps at each repeat.
Animator& Loop(Object& object, Clip clip) {
  auto& animator = object.Add<Animator>();
  animator.Add(std::move(clip)).Initial().Looping();
  return animator;
}

Animator& Pulse(Object& object) {
  return Loop(object, Clip("pulse", kPulseSeconds).Scale(object, Swing(kPulseSeconds, 1, 1, 1.05f)));
}

// The object rises to `height` above its place and comes back, never going below it.
Animator& Bob(Object& object, float height) {
  return Loop(object, Clip("bob", kBobSeconds).Y(object, Swing(kBobSeconds, 1, 0, height)));
}

// The first key is at `delay`, so the object stays at scale 0 until then. The clip doesn't loop,
// and the object rests at scale 1.
Animator& PopIn(Object& object, float delay) {
  const float end = delay + kPopSeconds;
  auto& animator = object.Add<Animator>();
  animator.Add(Clip("appear", end).Scale(object, {{delay, 0}, {end, 1, Ease::OutBack}})).Initial();
  return animator;
}

// Makes 2 * count + 1 evenly spaced keys, starting and ending on `from`, which lets the curve
// loop. Swing(1.8, 1, 0, 6) gives 0 at 0 s, 6 at 0.9 s and 0 at 1.8 s. `count` must be at least 1,
// as the time is divided by it.
Curve Swing(float seconds, int count, float from, float to) {
  std::vector<Curve::Key> keys;
  for (int turn = 0; turn <= 2 * count; ++turn) {
    keys.push_back({seconds * static_cast<float>(turn) / static_cast<float>(2 * count), turn % 2 == 0 ? from : to});
  }
  return Curve(std::move(keys));
}

}  // namespace kit
