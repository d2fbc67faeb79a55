#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/kit/Labels.h"

// Every button's own object has scale 1, for behaviour to tween, and what is added to it is pressed with it.
namespace kit {

inline constexpr Vec2 kButtonSize{240, 66};

// A caption, with an icon before it if one is given ("ui/icon-share").
Button& PillButton(Object& parent, const Caption& caption, Hue hue, Vec2 at, Vec2 size = kButtonSize,
                   const Sprite& icon = {});
// A tag (see Labels.h) that is pressed as a button: its caption stays on one line, shrinking to fit.
Button& TagButton(Object& parent, const Caption& caption, Hue hue, Vec2 at, Vec2 size);
// A price in gems.
Button& PriceButton(Object& parent, const Caption& price, Vec2 at, Vec2 size = {160, 56});
// The label of any of these.
inline Text& CaptionOf(const Button& button) { return *button.GetObject().FindInChildren<Text>(); }

// The icon may be left out, for a button that changes it.
Button& RoundButton(Object& parent, const Sprite& icon, Hue hue, Vec2 at, float diameter = 60);

// A button with no look of its own: add pictures to its object.
Button& Hotspot(Object& parent, Vec2 at, Vec2 size);

}  // namespace kit
