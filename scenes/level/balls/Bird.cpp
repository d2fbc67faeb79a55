/*
 * Builds the bird in its nest on a ball, the bird once freed, and a loose feather. Both birds are
 * rigs assembled from part pictures under a "Figure", which carries the movement of the whole bird
 * while the wings and tail turn within it. The nesting bird loops one clip; the freed one plays
 * two at once on separate tracks.
 */
#include "scenes/level/balls/Bird.h"

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/math/Rng.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Rigging.h"
#include "scenes/level/Look.h"
#include "scenes/level/effects/Sparks.h"

namespace look {
namespace {

constexpr float kNestingScale = 0.75f;
constexpr float kFeatherScale = 1.5f;  // as the rules give it
constexpr Color kFarWingShade = Color::Hex(0x9CA8D0);

}  // namespace

Object& BuildNestingBird(Object& parent) {
  Rig& rig = kit::AddRig(parent, "Bird", {0, 22}, kNestingScale);
  Object& bird = rig.GetObject().AddChild("Figure");
  Object& tail = rig.AddPart("play/bird-tail", bird);
  rig.AddPart("play/bird-body", bird);
  Object& wing = rig.AddPart("play/bird-wing", bird);
  Object& eyelid = rig.AddPart("play/bird-eyelid", bird);
  AddPicture(parent, "play/bird-nest").SetLocalPosition({0, 10});

  // It blinks, then hops twice and beats its wing to be let out.
  rig.Add(Clip("wait", 2.6f)
              .Opacity(eyelid, {{0.6f, 0}, {0.62f, 1}, {0.72f, 1}, {0.74f, 0}})
              .Y(bird, {{1.4f, 0}, {1.55f, 7}, {1.7f, 0}, {1.85f, 7}, {2, 0}})
              .Rotation(bird, {{0, 0}, {0.7f, -5}, {1.4f, 0}, {1.7f, 12}, {2.2f, 0}})
              .Rotation(wing, {{1.4f, 0}, {1.55f, -50}, {1.7f, 0}, {1.85f, -50}, {2, 0}})
              .Rotation(tail, kit::Swing(2.6f, 3, 0, -14)));
  rig.SetAnimation(0, "wait", true);
  // At these rates the 2.6 s loop takes from 2.26 to 3.06 s, so birds on several balls fall out of
  // step.
  rig.timeScale = Random::Cosmetic().Between(0.85f, 1.15f);
  return rig.GetObject();
}

Object& BuildFreedBird(Object& parent) {
  Object& root = parent.AddChild("FreeBirdSkeleton");
  Object& stage = AddStage(root, kOverTheDisplay);
  ParticleStyle down = sparks::Debris({"play/feather"}, 6, 70);
  down.scale = {0.25f, 0.4f};
  AddParticles(stage, std::move(down));
  AddParticles(stage, sparks::Glitter(12, {50, 50}));

  auto& rig = stage.AddChild("Rig").Add<Rig>();
  Object& bird = rig.GetObject().AddChild("Figure");
  // A level of its own for the flap's up and down: "rejoice" moves the figure's Y at the same
  // time, and the two clips would otherwise write the same value.
  Object& bobbing = bird.AddChild("Bobbing");
  Object& farWing = rig.AddPart("play/bird-wing-spread", bobbing);
  // Both wings use one picture, so the far one is shifted from the place AddPart gave it and
  // darkened to tell them apart.
  farWing.SetLocalPosition(farWing.LocalPosition() + Vec2(9, 5)).Get<Image>().color = kFarWingShade;
  Object& tail = rig.AddPart("play/bird-tail", bobbing);
  rig.AddPart("play/bird-body", bobbing);
  Object& wing = rig.AddPart("play/bird-wing-spread", bobbing);

  constexpr float kBeat = 0.22f;
  rig.Add(Clip("flap", kBeat)
              .Rotation(wing, kit::Swing(kBeat, 1, -12, 95))
              .Rotation(farWing, kit::Swing(kBeat, 1, -32, 40))
              .Rotation(tail, kit::Swing(kBeat, 1, 16, 0))
              .Y(bobbing, kit::Swing(kBeat, 1, -2, 2)));
  // Starts at the nesting bird's scale of 0.75 and height of 22, so that the freed bird takes over
  // where the other sat. The somersault is a full 360 degrees, which leaves it upright again.
  rig.Add(Clip("rejoice", 1.3f)
              .Scale(bird, {{0, kNestingScale}, {0.35f, 1.1f, Ease::OutBack}})
              .Y(bird, {{0, 22}, {0.35f, 44}, {0.6f, 30}, {0.85f, 48}, {1.3f, 30}})
              .Rotation(bird, {{0.4f, 0}, {1, 360}}));
  rig.SetAnimation(0, "flap", true);
  rig.SetAnimation(1, "rejoice", false);
  return root;
}

Object& BuildFeather(Object& parent) {
  Object& feather = parent.AddChild("Feather");
  Object& stage = AddStage(feather, kOverTheDisplay, kFeatherScale);
  AddLight(stage, "play/fx-glow", Color::Hex(0x9CF0FF, 0.8f));
  AddParticles(stage, sparks::Glitter(24, {30, 30}));
  Object& picture = AddPicture(stage, "play/feather");
  PlayLooping(picture, Clip("sway", 0.5f).Rotation(picture, kit::Swing(0.5f, 1, -16, 16)));
  return feather;
}

}  // namespace look
