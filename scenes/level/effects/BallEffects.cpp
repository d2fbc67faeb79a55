/*
 * Builds the short bursts seen when a ball is removed, burns or explodes and when ice breaks, and
 * the key that flies off. Most are a stage filled with particle styles from sparks, some with a
 * picture played once. BuildRemoval adds its shards only on each onPlay, when the ball and so its
 * colour are known. Removing the finished objects is left to other code.
 */
#include "scenes/level/effects/BallEffects.h"

#include "engine/core/Templates.h"
#include "engine/draw/SpriteRenderer.h"
#include "gameplay/ball/BallControl.h"
#include "gameplay/ball/BallSprites.h"
#include "gameplay/effects/ForDestroyBall.h"
#include "scenes/level/Look.h"
#include "scenes/level/effects/Sparks.h"

namespace look {
namespace {

constexpr Color kSoot = Color::Hex(0x4A3C48, 0.8f);
constexpr Color kFrost = Color::Hex(0xC8F0FF, 0.8f);
// The scales that the rules give these templates.
constexpr float kBurningScale = 2 * BallControl::kScale;
constexpr float kKeyScale = 0.8f * BallControl::kScale;
constexpr float kBurningSeconds = 0.7f;

// Relies on the order of the frames: the colours first, indexed by ball.Index(), then the stone at
// kStoneRow. Types other than NomalBall and Corlorful get the stone shard, and at() throws if the
// index is beyond the frames.
std::vector<Sprite> ShardsOf(const BallControl& ball) {
  std::vector<Sprite> shards = Sprite::Frames("play/fx-shard");
  if (ball.ballType == BallType::NomalBall) return {shards.at(ball.Index())};
  if (ball.ballType != BallType::Corlorful) return {shards.at(BallSprites::kStoneRow)};
  // Cuts the stone frame off, so that a multicoloured ball breaks into the plain colours only.
  shards.resize(BallSprites::kColors);
  return shards;
}

// The rules tint the flash with the ball's colour, which makes a good fringe but no light.
void AddWhiteHeart(Object& stage) {
  constexpr float kSeconds = 0.3f;
  std::vector<Sprite> frames = Sprite::Frames("play/pop");
  // The blank last frame clears the picture when the flash is over, so that the last pop frame
  // does not linger.
  frames.emplace_back();
  Object& heart = AddPicture(stage, {}).SetLocalRotation(15).SetLocalScale(0.95f);
  PlayOnce(heart, Clip("flash", kSeconds).Frames(heart.Get<Image>(), std::move(frames)));
}

Object& BuildShattering(Object& parent, const BallControl& ball) {
  Object& stage = AddStage(parent, kFlying);
  AddWhiteHeart(stage);
  AddParticles(stage, sparks::Debris(ShardsOf(ball), 9, 80));
  AddParticles(stage, sparks::Twinkles(4, 70));
  return stage;
}

}  // namespace

Object& BuildRemoval(Object& parent) {
  Object& removal = parent.AddChild("Removal");
  auto& effect = removal.Add<ForDestroyBall>();
  effect.sprite = removal.Add<SpriteRenderer>(Sprite(), kBursts);
  effect.sprite->zoom = 1.1f;
  effect.ListOfDestroyMB = Sprite::Frames("play/pop");
  effect.ListOfDestroy = effect.ListOfDestroyMB;
  effect.onPlay = [&removal](const BallControl& ball) {
    // The template holds the ball only by reference, so it has to be used up within this call and
    // not kept. Each play puts a new shattering under the same removal object.
    Instantiate([&ball](Object& under) -> Object& { return BuildShattering(under, ball); }, removal);
  };
  return removal;
}

Object& BuildIceBurst(Object& parent) {
  Object& burst = parent.AddChild("ParticleIce").SetUpright();
  Object& stage = AddStage(burst, kBursts, BallControl::kScale);
  AddParticles(stage, sparks::Smoke(kFrost, 5, 36));
  AddParticles(stage, sparks::Wave(kFrost, 52, 0.3f));
  AddParticles(stage, sparks::Debris({"play/fx-ice"}, 12, 70));
  AddParticles(stage, sparks::Twinkles(4, 50));
  return burst;
}

Object& BuildBurning(Object& parent) {
  Object& burning = parent.AddChild("BurnToDestory").SetUpright();
  Object& stage = AddStage(burning, kBursts, kBurningScale);
  AddParticles(stage, sparks::Smoke(kSoot, 4, 30), {0, 14});
  AddParticles(stage, sparks::Flash(kFirelight, 70, kBurningSeconds));

  const std::vector<Sprite> flames = Sprite::Frames("play/burn");
  Object& cinder = AddPicture(stage, flames.front());
  PlayOnce(cinder, Clip("shrivel", kBurningSeconds)
                       .Frames(cinder.Get<Image>(), flames)
                       .Scale(cinder, {{0, 0.9f}, {0.1f, 1.1f}, {kBurningSeconds, 0, Ease::InQuad}}));
  // Emission stops at 0.35 s and the longest-lived flame lasts 0.35 s, so the last goes out at 0.7
  // s, just as the cinder reaches scale 0.
  AddParticles(stage, {.sprites = {"play/fx-flame"},
                       .burst = 4,
                       .rate = 30,
                       .duration = 0.35f,
                       .area = {38, 26},
                       .life = {0.25f, 0.35f},
                       .direction = {75, 105},
                       .speed = {70, 150},
                       .scale = {0.6f, 1},
                       .scaleOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0.2f}}});
  return burning;
}

Object& BuildExplosion(Object& parent) {
  Object& stage = AddStage(parent, kFlying, BallControl::kScale);
  AddParticles(stage, sparks::Smoke(kSoot, 10, 85));
  AddParticles(stage, sparks::Wave(kSunlight, 150, 0.45f));

  ParticleStyle blaze = sparks::Smoke(kWhite, 14, 70);
  blaze.sprites = {"play/fx-blaze"};
  blaze.life = {0.35f, 0.6f};
  // Smoke with a reach of 70 gives speeds of 175 to 350. A minimum of 0 leaves some of the blaze
  // near the centre, to fill the middle of the burst.
  blaze.speed.min = 0;
  blaze.scaleOverLife = {{0, 0.5f}, {0.35f, 1.15f, Ease::OutQuad}, {1, 0.3f}};
  blaze.alphaOverLife = {{0.6f, 1}, {1, 0}};
  AddParticles(stage, std::move(blaze));
  AddParticles(stage, sparks::Debris({"play/fx-flame"}, 12, 140));
  AddParticles(stage, sparks::Flash(kWhite, 130, 0.22f));
  return stage;
}

Object& BuildFlyingKey(Object& parent) {
  Object& key = parent.AddChild("Key");
  Object& stage = AddStage(key, kFlying, kKeyScale);
  AddLight(stage, "play/fx-glow", kSunlight);
  AddParticles(stage, sparks::Glitter(40, {24, 24}));
  Object& picture = AddPicture(stage, "play/key");
  // Only the size is animated here; moving the key is left to other code, and the glitter stays
  // behind along its way.
  PlayOnce(picture, Clip("fly", 0.5f).Scale(picture, {{0, 1}, {0.2f, 1.5f}, {0.5f, 0.9f}}));
  return key;
}

}  // namespace look
