/*
 * Builds the piggy bank as a rig with three clips: an idle one that it starts with, a dance and a
 * short gulp. AddParts creates the pictures and returns those that move, and the clip builders
 * write curves for them. The whole pig hops and squashes about its foot, while breathing stretches
 * just the body and what hangs on it.
 */
#include "scenes/kit/Effects.h"
#include "scenes/kit/Figures.h"
#include "scenes/kit/Rigging.h"

namespace kit {
namespace {

constexpr Vec2 kMiddle{-4, 4};
constexpr Vec2 kFoot{-11, -94};

struct Parts {
  Object& pig;
  Object& tail;
  Object& farEar;
  Object& body;
  Object& ear;
  Object& gem;
  Object& snout;
  Object& eyes;
  Object& happyEyes;
};

// Shadow and legs are not returned, since no clip moves them on their own. The legs hang on the
// pig rather than the body, so they hop along but do not stretch with the breathing. The returned
// list must follow the order of the fields: all are Object references, so a swap would still
// compile.
Parts AddParts(Rig& rig) {
  rig.AddPart("ui/piggy/shadow");
  Object& pig = rig.GetObject().AddChild("Pig", kFoot);
  Object& tail = rig.AddPart("ui/piggy/tail", pig);
  rig.AddPart("ui/piggy/legs", pig);
  Object& farEar = rig.AddPart("ui/piggy/ear-far", pig);
  Object& body = rig.AddPart("ui/piggy/body", pig);
  return {pig,
          tail,
          farEar,
          body,
          rig.AddPart("ui/piggy/ear", body),
          rig.AddPart("ui/piggy/gem", body),
          rig.AddPart("ui/piggy/snout", body),
          rig.AddPart("ui/piggy/eyes", body),
          rig.AddPart("ui/piggy/eyes-happy", body).SetOpacity(0)};
}

// The small gestures take turns: the ear twitches from 1 to 1.45 seconds, the snout from 2 to 2.4,
// and the eyes blink from 3 to 3.16 by shrinking to a tenth of their height.
Clip Wait(const Parts& parts) {
  constexpr float kLength = 3.6f;
  Clip clip("standy", kLength);
  clip.ScaleY(parts.body, Swing(kLength, 2, 1, 1.03f))
      .Rotation(parts.tail, Swing(kLength, 4, -8, 12))
      .Y(parts.gem, Swing(kLength, 2, 0, 5))
      .Rotation(parts.ear, {{1, 0}, {1.1f, -16}, {1.2f, 4}, {1.3f, -10}, {1.45f, 0}})
      .Scale(parts.snout, {{2, 1}, {2.1f, 1.1f}, {2.2f, 1}, {2.3f, 1.1f}, {2.4f, 1}})
      .ScaleY(parts.eyes, {{3, 1}, {3.07f, 0.1f}, {3.16f, 1}});
  return clip;
}

Clip Dance(const Parts& parts) {
  constexpr float kLength = 1.3f;
  Clip clip("animation", kLength);
  clip.Y(parts.pig, {{0.12f, 0},
                     {0.3f, 22, Ease::OutQuad},
                     {0.48f, 0, Ease::InQuad},
                     {0.6f, 0},
                     {0.78f, 22, Ease::OutQuad},
                     {0.96f, 0, Ease::InQuad}})
      .Rotation(parts.pig, {{0.12f, 0}, {0.3f, 7}, {0.54f, 0}, {0.78f, -7}, {0.96f, 0}})
      .Rotation(parts.tail, Swing(kLength, 4, 0, 22))
      .Rotation(parts.ear, Swing(kLength, 2, 0, -16))
      .Rotation(parts.farEar, Swing(kLength, 2, 0, 12))
      .Y(parts.gem, Swing(kLength, 2, 0, 14));
  // Lowest at 0.54, between the landing at 0.48 and the second take-off at 0.6.
  Squash(clip, parts.pig,
         {{0, 1}, {0.1f, 0.9f}, {0.26f, 1.06f}, {0.54f, 0.88f}, {0.74f, 1.06f}, {1.02f, 0.9f}, {1.2f, 1}});
  Substitute(clip, parts.eyes, parts.happyEyes, {{0.1f, 1.15f}});
  return clip;
}

// Gem, ear and height begin and end at rest, and the usual eyes are back by 0.45, so an idle clip
// can follow without a jump in these.
Clip Swallow(const Parts& parts) {
  Clip clip("animation2", 0.5f);
  clip.Y(parts.gem, {{0, 0}, {0.1f, -10}, {0.26f, 16}, {0.5f, 0}})
      .Rotation(parts.ear, {{0, 0}, {0.14f, -22}, {0.5f, 0}})
      .Rotation(parts.tail, Swing(0.5f, 2, 0, 26));
  Squash(clip, parts.pig, {{0, 1}, {0.09f, 0.8f}, {0.24f, 1.12f}, {0.38f, 0.96f}, {0.5f, 1}});
  Substitute(clip, parts.eyes, parts.happyEyes, {{0, 0.45f}});
  return clip;
}

}  // namespace

Rig& Piggy(Object& parent, Vec2 at, float scale) {
  // Passing kMiddle shifts the rig by (4, -4), which puts the middle of the figure, not of its
  // canvas, at the given point.
  Rig& rig = AddRig(parent, "Piggy", at, scale, kMiddle);
  const Parts parts = AddParts(rig);
  rig.Add(Wait(parts));
  rig.Add(Dance(parts));
  rig.Add(Swallow(parts));
  rig.SetAnimation(0, "standy", true);
  return rig;
}

}  // namespace kit
