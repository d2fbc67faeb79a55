/*
 * Fills a level's object tree with its actors and hands them to the rules through public fields of
 * the controller, the chains and the bonus centre. BuildActors runs once the controller holds its
 * chains; each chain gets its own ball prototypes, hole and route marker, while shooter, pop-ups
 * and bonus icon are shared. Effects that are asked for by name are registered separately, as
 * templates.
 */
#include "scenes/level/Actors.h"

#include "engine/core/Prototype.h"
#include "engine/draw/SpriteRenderer.h"
#include "gameplay/ball/BallSprites.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"
#include "scenes/kit/Effects.h"
#include "scenes/level/Look.h"
#include "scenes/level/balls/Balls.h"
#include "scenes/level/balls/Bird.h"
#include "scenes/level/effects/BallEffects.h"
#include "scenes/level/effects/PopUps.h"
#include "scenes/level/effects/SpeedEffects.h"
#include "scenes/level/fixtures/BonusChest.h"
#include "scenes/level/fixtures/PathFixtures.h"
#include "scenes/level/fixtures/Shooter.h"

namespace {

void EquipChain(Object& root, Object& balls, MainStart& chain, ControlOfPl& controller) {
  const auto addBall = [&](BallType kind) -> Prototype& {
    // The builder holds copies of the kind and the chain's index, so it can still run after this
    // function has returned.
    Prototype& ball = Prototype::Make(balls, [kind, line = chain.index](Object& parent) -> Object& {
      return look::BuildChainBall(parent, kind, line);
    });
    controller.transformBalls.emplace_back(ball.GetObject());
    return ball;
  };
  chain.BaseBall = addBall(BallType::NomalBall);
  chain.stoneBall = addBall(BallType::StoneBall);
  chain.burnBall = addBall(BallType::BurnBall);
  chain.DestroyBall = Prototype::Make(root, look::BuildRemoval);
  // Keeps the order of kBallColors, so a colour index means the same in both. It appends, so
  // equipping a chain twice would double the list.
  for (const look::BallColor& color : look::kBallColors) chain.SetOfColors.push_back(color.face);
  chain.PSStart = look::BuildRouteMarker(root);
  controller.finishPosTransform.at(chain.index) = look::BuildHole(root, chain);
}

void EquipBonuses(Object& root, Object& popUps, BonuseCenter& bonuses) {
  constexpr float kPulseSeconds = 0.8f;
  bonuses.SpritesOfBonuse = {"play/bonus-multicolour", "play/bonus-slow",      "play/bonus-stop",
                             "play/bonus-roll-back",   "play/bonus-destroyer", "play/bonus-fireball",
                             "play/bonus-full-colour"};
  bonuses.BonusePack = Prototype::Make(popUps, look::BuildBonusLabel);
  // Hidden twice over, inactive and with an alpha of 0, so showing it takes a change to both.
  Object& icon = root.AddChild("Bonus icon").SetActive(false);
  bonuses.ObjectBonuse = icon.Add<SpriteRenderer>();
  bonuses.ObjectBonuse->color.a = 0;
  look::PlayLooping(icon, Clip("pulse", kPulseSeconds).Scale(icon, kit::Swing(kPulseSeconds, 1, 0.9f, 1.08f)));
}

}  // namespace

void BuildActors(Object& root, ControlOfPl& controller, BonuseCenter& bonuses) {
  look::FillBallSprites(root.AddChild("Ball sprites").Add<BallSprites>());
  Object& balls = root.AddChild("Balls");
  root.AddChild("Will Create");
  // A chain that is not yet in SetOfLines gets nothing, so the list must be complete before this
  // call.
  for (const Ref<MainStart>& chain : controller.SetOfLines) EquipChain(root, balls, *chain, controller);
  controller.startPos = look::BuildEntrance(root, 0);
  controller.startPos2 = look::BuildEntrance(root, 1);

  look::BuildShooter(root, controller);
  // Comes after BuildShooter, which is given the controller, and after the chains' balls. With two
  // chains this call adds six ball prototypes, three to a chain, and then the player as the
  // seventh entry.
  controller.transformBalls.push_back(controller.Player);

  Object& popUps = look::AddStage(root, look::kPopUps);
  controller.ExampleScore = Prototype::Make(popUps, look::BuildScorePopUp);
  EquipBonuses(root, popUps, bonuses);
}

// The names are lookup keys, so they must match the strings used by the code that asks for them,
// letter for letter.
void RegisterActorTemplates() {
  RegisterTemplate("Chest", look::BuildBonusChest);
  RegisterTemplate("Key", look::BuildFlyingKey);
  RegisterTemplate("Feather", look::BuildFeather);
  RegisterTemplate("FreeBirdSkeleton", look::BuildFreedBird);
  RegisterTemplate("ParticleIce", look::BuildIceBurst);
  RegisterTemplate("BurnToDestory", look::BuildBurning);
  RegisterTemplate("Combo", look::BuildComboPopUp);
  RegisterTemplate("BonusScore", look::BuildChestPopUp);
  RegisterTemplate("UseSlow", look::BuildSlowEffect);
  RegisterTemplate("ParticleUseStop", look::BuildStopEffect);
  RegisterTemplate("UseBackMove", look::BuildRollBackEffect);
}
