#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Labels.h"

namespace kit {

struct CounterParts {
  Button& button;  // the whole counter
  Object& icon;    // unscaled: add a count to it
  Text& value;
};

// A dark plaque, 42 high, with an icon over its left end and a plus on its right: lives, coins, gems.
CounterParts Counter(Object& parent, const Sprite& icon, Vec2 at, float width);

// A number in a dark well, with an icon over its left end if one is given: a score, a timer, a price that is no button.
Text& Readout(Object& parent, const Caption& caption, Vec2 at, Vec2 size, const Sprite& icon = {});

// A green bar. Returns the fill, which is empty; its parent object is the whole bar.
Image& Bar(Object& parent, Vec2 at, Vec2 size);

}  // namespace kit
