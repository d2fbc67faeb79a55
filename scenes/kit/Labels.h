#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "scenes/kit/Style.h"
#include "texts/TextId.h"

namespace kit {

// What a label says: a text of the grids, which follows the language; a fixed string, such as a number; or, as `{}`,
// nothing until behaviour writes it.
struct Caption {
  Caption() = default;
  Caption(TextId text) : id(text) {}
  Caption(std::string text) : fixed(std::move(text)) {}
  Caption(const char* text) : fixed(text) {}

  std::optional<TextId> id;
  std::string fixed;
};

// Shrinks, or wraps if the style says so, to fit the box.
Text& Label(Object& parent, const Caption& caption, const TextStyle& style, Vec2 at, Vec2 box);

// Golden lettering, for a score or a prize.
Text& GoldLabel(Object& parent, const Caption& caption, float size, Vec2 at, Vec2 box,
                TextAlign align = TextAlign::Centre);

// A label on a plaque. The plaque is the text's parent object, as with Badge and Bubble.
Text& Tag(Object& parent, const Caption& caption, Vec2 at, Vec2 size, Hue hue = Plum);

// A small count or mark on the corner of something; wider than high for a word.
Text& Badge(Object& parent, const Caption& caption, Vec2 at, Vec2 size = {32, 32});

// Where a speech bubble's tail points.
enum class Tail { Down, DownLeft, DownRight, Left, Right, UpLeft };

Text& Bubble(Object& parent, const Caption& caption, Vec2 at, Vec2 size, Tail tail = Tail::DownLeft);

// The object that carries a tag, a badge or a bubble, by which it is shown and moved.
inline Object& Holder(const Text& text) { return *text.GetObject().Parent(); }

}  // namespace kit
