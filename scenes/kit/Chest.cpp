/*
 * Builds the reward chest as a rig of stacked pictures and gives it its named clips. AddParts
 * makes the pieces in their shut state, and each clip function then keys those same pieces. The
 * clips that show it open share Opened, which swaps the lids and reveals the treasure and the
 * light. Chest adds all the clips to the rig and starts the waiting one.
 */
#include "scenes/kit/Effects.h"
#include "scenes/kit/Figures.h"
#include "scenes/kit/Rigging.h"

namespace kit {
namespace {

constexpr Vec2 kMiddle{-11, -14};
constexpr Vec2 kFoot{-11, -121};
constexpr Vec2 kMouth{-6, 20};

// References to objects in the rig's tree, which the clip functions animate; this struct owns none
// of them.
struct Parts {
  Object& shadow;
  Object& chest;
  Object& openLid;
  Object& light;
  Object& treasure;
  Object& lid;
};

// The order of creation is the order of drawing: light, open lid, treasure, shut lid, and the box
// in front, so the treasure seems to stand inside it. The shadow is outside "Chest" and stays on
// the ground when the chest jumps.
Parts AddParts(Rig& rig, ChestKind kind) {
  const std::string art = kind == ChestKind::Star ? "ui/chest/star" : "ui/chest/level";
  Object& shadow = rig.AddPart("ui/chest/shadow");
  // The chest's origin is at its foot, so squashing and tilting leave it standing on the ground.
  // What hangs from it is placed relative to the foot, hence kMouth - kFoot for the light.
  Object& chest = rig.GetObject().AddChild("Chest", kFoot);
  Object& light = chest.AddChild("Light", kMouth - kFoot).SetOpacity(0);
  Rays(light, {}, 520, Color::Hex(0xFFF0A0));
  Glow(light, {}, 440);
  Object& openLid = rig.AddPart(art + "-lid-open", chest).SetOpacity(0);
  Object& treasure = rig.AddPart("ui/chest/treasure", chest).SetOpacity(0);
  Object& lid = rig.AddPart(art + "-lid", chest);
  rig.AddPart(art + "-box", chest);
  return {shadow, chest, openLid, light, treasure, lid};
}

// The chest falls 420 by 0.16 s, is squashed to 0.72 just after, hops 54 high at 0.44 s and lands
// again at 0.62 s, when the lid jumps. The shadow shrinks while the chest is up. The keys of all
// these tracks are matched by hand, so a landing that is moved must be moved in each.
Clip DropIn(const Parts& parts) {
  Clip clip("whereabouts", 1.267f);
  clip.Y(parts.chest,
         {{0, 420}, {0.16f, 0, Ease::InQuad}, {0.26f, 0}, {0.44f, 54, Ease::OutQuad}, {0.62f, 0, Ease::InQuad}})
      .Rotation(parts.chest, {{0.26f, 0}, {0.44f, 5}, {0.62f, 0}})
      .Y(parts.lid, {{0.62f, 0}, {0.74f, 10, Ease::OutQuad}, {0.95f, 0, Ease::OutBounce}})
      .Scale(parts.shadow, {{0, 0.3f}, {0.16f, 1.1f}, {0.44f, 0.8f}, {0.62f, 1}});
  Squash(clip, parts.chest, {{0.14f, 1.15f}, {0.21f, 0.72f}, {0.34f, 1.1f}, {0.6f, 1}, {0.68f, 0.88f}, {0.85f, 1}});
  return clip;
}

// Every track is back at rest by 1.05 s of 1.7 s, which leaves a pause before the next rattle.
Clip Rattle(const Parts& parts) {
  Clip clip("standby", 1.7f);
  clip.Y(parts.chest, {{0.25f, 0}, {0.45f, 22, Ease::OutQuad}, {0.68f, 0, Ease::InQuad}})
      .Rotation(parts.chest, {{0.25f, 0}, {0.36f, 5}, {0.48f, -5}, {0.6f, 3}, {0.7f, 0}})
      .Y(parts.lid, {{0.68f, 0}, {0.78f, 9, Ease::OutQuad}, {1.05f, 0, Ease::OutBounce}})
      .Scale(parts.shadow, {{0.25f, 1}, {0.45f, 0.88f}, {0.68f, 1}});
  Squash(clip, parts.chest, {{0, 1}, {0.2f, 0.88f}, {0.36f, 1.08f}, {0.66f, 1}, {0.74f, 0.92f}, {0.92f, 1}});
  return clip;
}

// A clip in which the lid stands open from `opensAt` on.
Clip Opened(const Parts& parts, std::string name, float length, float opensAt = 0) {
  Clip clip(std::move(name), length);
  // The interval ends a second after the clip does, so the shut lid can't return on the last
  // frame.
  Substitute(clip, parts.lid, parts.openLid, {{opensAt, length + 1}});
  // With opensAt 0 the first key falls before the clip starts, so the treasure and light show in
  // full from the first frame. With 0.44 they fade in from 0.39 s.
  const Curve shown{{opensAt - 0.05f, 0}, {opensAt, 1}};
  clip.Opacity(parts.treasure, shown).Opacity(parts.light, shown);
  return clip;
}

Clip Open(const Parts& parts) {
  // The shut lid rises until this moment, and the open one takes over at 0.55 of its height and
  // springs up. The swap, the lids' tracks and the light all hang on this one value.
  constexpr float kOpensAt = 0.44f;
  Clip clip = Opened(parts, "oppen1", 1.1f, kOpensAt);
  clip.Rotation(parts.chest, {{0, 0}, {0.06f, 4}, {0.13f, -4}, {0.2f, 5}, {0.27f, -5}, {0.34f, 0}})
      .Y(parts.lid, {{0.36f, 0}, {kOpensAt, 26, Ease::InQuad}})
      .ScaleY(parts.openLid, {{kOpensAt, 0.55f}, {0.7f, 1, Ease::OutBack}})
      .Scale(parts.light, {{kOpensAt, 0.3f}, {0.6f, 1.5f, Ease::OutQuad}, {1.1f, 1}});
  Squash(clip, parts.chest, {{0, 1}, {0.34f, 0.78f}, {0.5f, 1.16f}, {0.68f, 0.95f}, {0.85f, 1}});
  return clip;
}

// Begins and ends with the lid, the light and the chest at scale 1, as "oppen1" ends, so throws
// can follow it and one another without a jump.
Clip ThrowReward(const Parts& parts) {
  Clip clip = Opened(parts, "oppen2", 0.767f);
  clip.ScaleY(parts.openLid, {{0, 1}, {0.2f, 0.8f}, {0.45f, 1, Ease::OutBack}})
      .Scale(parts.light, {{0, 1}, {0.2f, 0.7f}, {0.36f, 1.5f}, {0.767f, 1}});
  Squash(clip, parts.chest, {{0, 1}, {0.2f, 0.82f}, {0.33f, 1.14f}, {0.5f, 0.96f}, {0.65f, 1}});
  return clip;
}

}  // namespace

Rig& Chest(Object& parent, ChestKind kind, Vec2 at, float scale) {
  Rig& rig = AddRig(parent, "Chest", at, scale, kMiddle);
  const Parts parts = AddParts(rig, kind);
  // It has no tracks, so it shows the chest as built: shut and still.
  rig.Add(Clip("init", 0.1f));
  rig.Add(DropIn(parts));
  rig.Add(Rattle(parts));
  rig.Add(Open(parts));
  rig.Add(ThrowReward(parts));
  rig.Add(Opened(parts, "box", 2).Scale(parts.light, Swing(2, 1, 1, 1.15f)));
  rig.SetAnimation(0, "standby", true);
  return rig;
}

}  // namespace kit
