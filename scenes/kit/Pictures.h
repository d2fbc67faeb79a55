#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/player/BoosterType.h"
#include "foundation/player/GameItem.h"
#include "scenes/kit/Style.h"

namespace kit {

// A sprite as it was drawn, or scaled so that its longer side is `side`.
Image& Icon(Object& parent, const Sprite& sprite, Vec2 at, float side = 0);

// A sprite that fills a box. What is added to the returned object lies on it.
Object& Field(Object& parent, const Sprite& sprite, Vec2 at, Vec2 size);
// Sunken and tan: groups lines of a dialog.
inline Object& Well(Object& parent, Vec2 at, Vec2 size) { return Field(parent, "ui/well", at, size); }
// Violet, with a sunburst: shows off a prize.
inline Object& Stage(Object& parent, Vec2 at, Vec2 size) { return Field(parent, "ui/stage", at, size); }
// Raised: one offer or reward of several.
inline Object& Card(Object& parent, Vec2 at, Vec2 size) { return Field(parent, "ui/card", at, size); }
inline Object& GoldCard(Object& parent, Vec2 at, Vec2 size) { return Field(parent, "ui/card-gold", at, size); }
// A flat rounded patch of colour, such as the cover over a card.
Object& Plate(Object& parent, Color color, Vec2 at, Vec2 size);

// A sprite with round ends, scaled to the height and stretched to the width. `margin` is its empty edge as drawn.
Image& Band(Object& parent, const Sprite& sprite, Vec2 size, float margin);
// The glossy face of a button or a tag.
Image& Pill(Object& parent, Hue hue, Vec2 size);

// An empty, gold-framed place for a picture that behaviour supplies. The frame is a child of the image's object.
Image& FramedPicture(Object& parent, Vec2 at, Vec2 size);

// A dotted line between the rows of a well.
void Rule(Object& parent, Vec2 at, float width);

Sprite BoosterSprite(BoosterType type);
Sprite ItemSprite(GameItem item);

}  // namespace kit
