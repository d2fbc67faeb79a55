/*
 * Builds the three screen-wide effects through BuildEffect, which puts together tinted light along
 * the edges, particles over the whole screen, and a short-lived sign. They share one stage, so a
 * single clip fades the lot in and out. The public functions only choose the duration, sign,
 * colour and particle style.
 */
#include "scenes/level/effects/SpeedEffects.h"

#include "engine/draw/Screen.h"
#include "scenes/level/Look.h"
#include "scenes/level/effects/Sparks.h"

namespace look {
namespace {

constexpr float kEdgeDepth = 90;
constexpr float kFadeSeconds = 0.4f;

void AddEdgeLight(Object& stage, Color color) {
  for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
    const Vec2 outward = DirectionOf(degrees + 90);
    // At 0 degrees the strip lies along the top: outward is (0, 1) and the length is the screen's
    // width. At 90 degrees it is the left side, and the length is the screen's height.
    const float length = glm::length(DirectionOf(degrees) * kScreenSize);
    Object& edge = AddPicture(stage, "play/fx-edge", color.WithAlpha(0.6f));
    // Puts the strip's centre 45 units inside the edge, half its depth, so that its outer side
    // meets the edge.
    edge.SetLocalPosition(outward * (kScreenSize - kEdgeDepth) / 2.0f).SetLocalRotation(degrees);
    edge.Get<Image>().size = {length, kEdgeDepth};
  }
}

// The sign is soon gone, so that it hides nothing while the player makes use of the effect.
void AddSign(Object& stage, const Sprite& sprite, Color color) {
  AddParticles(stage, sparks::Wave(color, 420, 0.6f));
  Object& sign = stage.AddChild("Sign");
  AddPicture(sign, "play/fx-glow", color).SetLocalScale(3.4f);
  Object& rays = AddPicture(sign, "play/fx-rays", kWhite.WithAlpha(0.8f)).SetLocalScale(1.6f);
  AddPicture(sign, sprite);
  PlayOnce(sign, Clip("show", 0.95f)
                     .Scale(sign, {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.7f, 1}, {0.95f, 1.35f}})
                     .Opacity(sign, {{0.7f, 1}, {0.95f, 0}})
                     .Rotation(rays, {{0, 0}, {0.95f, -45, Ease::Linear}}));
  AddParticles(stage, sparks::Twinkles(14, 190));
}

Object& BuildEffect(Object& parent, float seconds, const Sprite& sign, Color color, ParticleStyle weather) {
  Object& effect = parent.AddChild("Speed effect");
  Object& stage = AddStage(effect, kScreenEffects);
  AddEdgeLight(stage, color);
  weather.area = kScreenSize;
  AddParticles(stage, std::move(weather));
  AddSign(stage, sign, color);
  // For 6 s this is at full strength from 0.1 to 5.6 s. The length must be over 0.5 s, or the keys
  // would fall out of order.
  PlayOnce(stage, Clip("fade", seconds).Opacity(stage, {{0, 0}, {0.1f, 1}, {seconds - kFadeSeconds, 1}, {seconds, 0}}));
  return effect;
}

}  // namespace

// The burst of 10 puts bubbles on screen at once, before the flow of 8 a second builds up.
Object& BuildSlowEffect(Object& parent) {
  return BuildEffect(parent, 6, "play/sign-slow", Color::Hex(0x62D8FF),
                     {.sprites = {"play/fx-bubble"},
                      .colors = {Color::Hex(0xD8F6FF)},
                      .burst = 10,
                      .rate = 8,
                      .life = {2, 3},
                      .direction = {70, 110},
                      .speed = {14, 34},
                      .scale = {0.35f, 0.85f},
                      .alphaOverLife = {{0, 0}, {0.2f, 0.8f}, {0.8f, 0.8f}, {1, 0}}});
}

Object& BuildStopEffect(Object& parent) {
  // Reach 0 makes the speed 0, so these 40 twinkles stay where they appear.
  return BuildEffect(parent, 1, "play/sign-stop", Color::Hex(0xFF5A50), sparks::Twinkles(40, 0));
}

// The streak is listed twice to the chevron's once, and direction 180 sends both to the left.
Object& BuildRollBackEffect(Object& parent) {
  return BuildEffect(parent, 2, "play/sign-roll-back", Color::Hex(0x9CF04A),
                     {.sprites = {"play/fx-chevron", "play/fx-streak", "play/fx-streak"},
                      .colors = {kWhite, Color::Hex(0xDCFFA8)},
                      .burst = 8,
                      .rate = 45,
                      .life = {0.4f, 0.7f},
                      .direction = {180},
                      .speed = {500, 850},
                      .scale = {0.6f, 1.2f},
                      .facesOutward = true,
                      .alphaOverLife = {{0, 0}, {0.3f, 0.75f}, {1, 0}}});
}

}  // namespace look
