/*
 * Assembles balls from child objects: BuildBareBall makes the root and the body, on which
 * BuildChainBall and BuildShot hang a sphere, flames or a trail, and overlays. References to the
 * parts are stored in BallControl, through which other code reaches them. Overlays start inactive,
 * and the web, the bird and the explosion are built only when first shown. Shadows, overlays and
 * flames are sorted apart from their ball through Regroup. FillBallSprites separately fills the
 * picture table.
 */
#include "scenes/level/balls/Balls.h"

#include "engine/animation/Rig.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "gameplay/ball/BallControl.h"
#include "gameplay/ball/BallNames.h"
#include "gameplay/ball/BallSprites.h"
#include "gameplay/shot/ThrowBall.h"
#include "scenes/level/Look.h"
#include "scenes/level/WhenFirstShown.h"
#include "scenes/level/balls/Bird.h"
#include "scenes/level/balls/Regroup.h"
#include "scenes/level/balls/ShotTrail.h"
#include "scenes/level/effects/BallEffects.h"
#include "scenes/level/effects/Sparks.h"

namespace look {
namespace {

constexpr float kRadius = 0.607f;
// The 36 frames are a quarter turn, which a ball makes in 5.4 points of its path.
constexpr float kFramesAPoint = 6.7f;
constexpr int kLowestOnABridge = 300;
constexpr int kShotOrder = 501;

// Order 120 gives -2 and order 340 gives 299. A shadow on a bridge therefore lies over what has an
// order below 299, but still under balls from 300 up.
int UnderAllBalls(int order) { return order < kLowestOnABridge ? -2 : kLowestOnABridge - 1; }
// Order 10 gives 12, so an overlay also covers a neighbour whose order is one higher.
int OverItsNeighbours(int order) { return order + 2; }

SpriteRenderer& AddSprite(Object& parent, std::string_view name, const Sprite& sprite = {}) {
  auto& renderer = parent.AddChild(name).Add<SpriteRenderer>(sprite);
  // Cancels the kScale that BuildBareBall puts on the ball's object, so that the sprite is drawn
  // at its own size.
  renderer.zoom = 1 / BallControl::kScale;
  return renderer;
}

void AddShadow(Object& parent) {
  AddSprite(parent, "Shadow", "play/ball-shadow").GetObject().SetUpright().Add<Regroup>(UnderAllBalls);
}

void AddShine(Object& body) { AddSprite(body, "Shine", "play/ball-shine").GetObject().SetUpright(); }

// Switches the object off before anything more is added to it. A WhenFirstShown that the caller
// adds then waits for the first activation, instead of building at once.
Object& AsOverlay(Object& object) {
  return object.SetActive(false).SetUpright().Add<Regroup>(OverItsNeighbours).GetObject();
}

Object& AddOverlay(BallControl& ball) { return AsOverlay(AddStage(*ball.body, BallControl::kScale)); }

// Runs when the web is first shown and relies on the Rig that AddOverlays has already put on the
// overlay. It only defines the two clips; starting them is left to whoever uses
// skeletonAnimationWeb.
Object& BuildWeb(Object& overlay) {
  auto& rig = overlay.Get<Rig>();
  Object& web = rig.AddPart("play/web");
  ParticleStyle tatters = sparks::Debris({"play/web-piece"}, 8, 42);
  tatters.life = {0.4f, 0.55f};
  tatters.rotation = {};
  tatters.spin = {-140, 140};
  tatters.facesOutward = true;
  Object& pieces = AddParticles(overlay, std::move(tatters)).SetActive(false);

  rig.Add(Clip("start", 0.3f).Scale(web, {{0, 0.2f}, {0.3f, 1, Ease::OutBack}}).Rotation(web, {{0, 50}, {0.3f, 0}}));
  // The web is invisible by 0.12 s, but the clip runs on for the tatters: released at 0.08 s and
  // living up to 0.55 s, the last is gone at 0.63 s.
  rig.Add(Clip("fracture", 0.65f)
              .Scale(web, {{0, 1}, {0.1f, 1.3f}})
              .Opacity(web, {{0.06f, 1}, {0.12f, 0}})
              .At(0.08f, [&pieces] { pieces.SetActive(true); }));
  return web;
}

void AddOverlays(BallControl& ball) {
  ball.objIce = AddSprite(*ball.body, "Ice");
  AsOverlay(ball.objIce->GetObject());

  Object& web = AddOverlay(ball);
  // The rig is added now, not in BuildWeb, because BallControl needs its reference before the web
  // is ever shown.
  ball.skeletonAnimationWeb = web.Add<Rig>();
  web.Add<WhenFirstShown>(BuildWeb);

  ball.spriteKeyLock = AddSprite(*ball.body, "Key or lock");
  AsOverlay(ball.spriteKeyLock->GetObject());

  ball.objBird = AddOverlay(ball);
  ball.objBird->Add<WhenFirstShown>(BuildNestingBird);
}

void AddFlames(BallControl& ball) {
  ball.objBurn = ball.body->AddChild("Burning");
  AddShadow(*ball.objBurn);
  Object& stage = AddStage(*ball.objBurn, BallControl::kScale).SetUpright();
  stage.Add<Regroup>(OverItsNeighbours);
  Object& glow = AddLight(stage, "play/fx-glow", kFirelight).SetLocalPosition({0, 8}).SetLocalScale(1.25f);
  Object& flames = AddPicture(stage, {});
  PlayLooping(stage, Clip("burn", 0.6f)
                         .Frames(flames.Get<Image>(), Sprite::Frames("play/burn"))
                         .Opacity(glow, {{0, 0.7f}, {0.2f, 1}, {0.35f, 0.75f}, {0.45f, 0.95f}, {0.6f, 0.7f}}));

  // Hangs from the ball's object rather than its body, so that hiding the body does not hide the
  // explosion.
  ball.objExplosion = ball.GetObject().AddChild("Explosion").SetActive(false).SetUpright();
  ball.objExplosion->Add<WhenFirstShown>(BuildExplosion);
}

BallControl& BuildBareBall(Object& parent, std::string_view name, BallType kind) {
  Object& object = parent.AddChild(name).SetLocalScale(BallControl::kScale);
  auto& ball = object.Add<BallControl>();
  ball.ballType = kind;
  ball.convertSpeed = kFramesAPoint;
  ball.group = object.Add<Canvas>(Sorting());
  ball.collider = object.Add<SphereCollider>(kRadius);
  ball.body = object.AddChild("Body");
  return ball;
}

Sprite FirstPictureOf(BallType kind) {
  switch (kind) {
    case BallType::FireBall:
      return "play/shot-fire";
    case BallType::DestroyBall:
      return "play/shot-destroyer";
    case BallType::DestroyColor:
      return "play/shot-full-colour";
    case BallType::Corlorful:
      return "play/ball-multi-0";
    case BallType::StoneBall:
      return "play/ball-stone-0";
    default:
      return {};
  }
}

// The shadow and the shine go with the sphere when it is hidden.
void AddSphere(BallControl& ball) {
  ball.sprite = AddSprite(*ball.body, "Sphere", FirstPictureOf(ball.ballType));
  // A burn ball gets its shadow from AddFlames, under objBurn, and has no shine.
  if (ball.ballType == BallType::BurnBall) return;
  AddShadow(ball.sprite->GetObject());
  AddShine(ball.sprite->GetObject());
}

ParticleStyle FireTrail() {
  return {.sprites = {"play/fx-blaze"},
          .rate = 110,
          .radius = {4, 16},
          .life = {0.2f, 0.35f},
          .speed = {30, 70},
          .scale = {0.6f, 1},
          .rotation = {0, 360},
          .scaleOverLife = {{0, 1}, {1, 0.2f, Ease::InQuad}},
          .trails = true};
}

}  // namespace

Object& BuildChainBall(Object& parent, BallType kind, int lineIndex) {
  BallControl& ball = BuildBareBall(parent, ball_names::kInChain, kind);
  ball.lineIndex = lineIndex;
  AddSphere(ball);
  if (kind == BallType::BurnBall) AddFlames(ball);
  AddOverlays(ball);
  return ball.GetObject();
}

Object& BuildShot(Object& parent, BallType kind) {
  BallControl& ball = BuildBareBall(parent, ball_names::kShot, kind);
  // Control, collider and throw start disabled, while the object itself is left active.
  ball.SetEnabled(false);
  // The Regroup rules treat 501 as being on a bridge: the shadow goes to 299 and the overlays to
  // 503.
  ball.group->sorting.order = kShotOrder;
  ball.collider->isSensor = true;
  ball.collider->SetEnabled(false);

  auto& shot = ball.GetObject().Add<ThrowBall>();
  shot.SetEnabled(false);
  shot.This_fireBall = kind == BallType::FireBall;
  shot.This_destroyBall = kind == BallType::DestroyBall;
  shot.This_DestroyColor = kind == BallType::DestroyColor;

  Object& wake = AddStage(*ball.body, BallControl::kScale);
  auto& trail = wake.Add<ShotTrail>(ball, shot);
  if (shot.This_fireBall) {
    trail.color = kFirelight;
    AddParticles(wake, FireTrail());
  }
  AddSphere(ball);
  if (kind == BallType::Corlorful || shot.This_DestroyColor) {
    AddParticles(AddStage(*ball.body, BallControl::kScale), sparks::Glitter(6, {50, 50}));
  }
  // A shot that has joined a chain can be handed a bird like any other ball.
  AddOverlays(ball);
  return ball.GetObject();
}

// Rows are appended in a fixed order, the colours as in kBallColors, then stone, then multi. The
// table must start with no sprites: a second call would add a second set of rows behind the first.
void FillBallSprites(BallSprites& table) {
  const auto addRow = [&table](std::string_view name) {
    std::ranges::copy(Sprite::Frames("play/ball-" + std::string(name)), std::back_inserter(table.sprites));
  };
  for (const BallColor& color : kBallColors) addRow(color.name);
  addRow("stone");
  addRow("multi");
  table.iceSprites = {"play/ice-1", "play/ice-2", "play/ice-3"};
  table.keySprite = "play/key";
  table.lockSprite = "play/lock";
}

}  // namespace look
