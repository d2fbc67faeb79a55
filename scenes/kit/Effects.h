#pragma once

#include "engine/animation/Animator.h"
#include "scenes/kit/Style.h"

namespace kit {

// Light and particles. Each starts afresh whenever its object is shown.
Object& Rays(Object& parent, Vec2 at, float diameter, Color color = kGold);
Object& Glow(Object& parent, Vec2 at, float diameter, Color color = kGold);
// Twinkles that come and go within the area.
Object& Twinkles(Object& parent, Vec2 at, Vec2 area);
// One burst of stars and twinkles, over within a second.
Object& StarBurst(Object& parent, Vec2 at, float radius);
// A shower over the whole screen. Put it at the screen's centre.
Object& Confetti(Object& parent);

// Motions that an object makes whenever it is shown. They overrule a tween of the same property.
Animator& Loop(Object& object, Clip clip);
Animator& Pulse(Object& object);
Animator& Bob(Object& object, float height = 6);
Animator& PopIn(Object& object, float delay = 0);

// From one value to the other and back, `count` times within `seconds`.
Curve Swing(float seconds, int count, float from, float to);

}  // namespace kit
