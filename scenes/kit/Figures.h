#pragma once

#include "engine/animation/Rig.h"

// The animated figures. Each stands centred on `at` and is already playing. `scale` is kept on a parent of the rig's
// object, whose own scale is left to behaviour.
namespace kit {

enum class ChestKind { Level, Star };

// 260 x 215 while shut; the open lid stands 45 higher. Shut: "init", "whereabouts" (it drops in) and "standby" (it
// rattles; still in its first frame). Open: "oppen1" (it opens), "oppen2" (it throws out a reward) and "box".
Rig& Chest(Object& parent, ChestKind kind, Vec2 at, float scale = 1);

// 215 x 195, facing left. "standy" (it waits), "animation" (it dances) and "animation2" (it swallows a coin).
Rig& Piggy(Object& parent, Vec2 at, float scale = 1);

enum class Mood { Calm, Cheering, Talking, Sad };

// The dragon, 310 x 310. Besides its moods it has "bear_talk_1" (it pleads) and "bear_talk_2" (the sad mood).
Rig& Mascot(Object& parent, Mood mood, Vec2 at, float scale = 1);

}  // namespace kit
