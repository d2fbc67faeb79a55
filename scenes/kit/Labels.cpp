/*
 * Puts text on the screen, either bare or on a background of its own. Each kind of caption goes
 * through Label, which makes the text object and ties it to a translation where there is one. Tag,
 * Badge and Bubble first make a background and then add the label as its direct child, and they
 * return the text.
 */
#include "scenes/kit/Labels.h"

#include "foundation/text/MultiLanguage.h"
#include "scenes/kit/Pictures.h"
#include "ui/widgets/GradientText.h"

namespace kit {
namespace {

constexpr Color kGoldInk = Color::Hex(0x7A2410);
constexpr Color kGoldFoot = Color::Hex(0xFFD83C);
constexpr float kBubbleOutlineInset = 7;

void AddTail(Object& bubble, Vec2 size, Tail tail) {
  // The tail is set on the bubble's drawn outline, 7 inside its box. For 286 x 106 the outline is
  // at 136 and 46, so an UpLeft tail goes to (-72, 46).
  const Vec2 outline = size / 2.0f - kBubbleOutlineInset;
  const float side = tail == Tail::DownLeft || tail == Tail::Left || tail == Tail::UpLeft ? -1 : 1;
  Object& tip = Icon(bubble, "ui/bubble-tail", {}).GetObject();
  if (tail == Tail::Left || tail == Tail::Right) {
    // The one picture serves every direction: it is turned for the sides, and flipped by negative
    // scales for the top and for left or right.
    tip.SetLocalPosition({side * outline.x, 0}).SetLocalRotation(side * 90).SetLocalScale({side, 1});
  } else if (tail == Tail::Down) {
    tip.SetLocalPosition({outline.x / 4, -outline.y});
  } else if (tail == Tail::UpLeft) {
    tip.SetLocalPosition({side * (outline.x - 64), outline.y}).SetLocalScale({-side, -1});
  } else {
    // Takes the tails not named above; `side` alone tells left from right.
    tip.SetLocalPosition({side * (outline.x - 64), -outline.y}).SetLocalScale({-side, 1});
  }
}

}  // namespace

Text& Label(Object& parent, const Caption& caption, const TextStyle& style, Vec2 at, Vec2 box) {
  Object& label = parent.AddChild("Label", at);
  Text& text = label.Add<Text>(style, box, caption.fixed);
  // Only a caption with an id is translated; otherwise the fixed text given above stands.
  if (caption.id) label.Add<MultiLanguage>(*caption.id);
  return text;
}

Text& GoldLabel(Object& parent, const Caption& caption, float size, Vec2 at, Vec2 box, TextAlign align) {
  Text& text = Label(parent, caption, Aligned(Outlined(size, kGoldInk), align), at, box);
  text.GetObject().Add<GradientText>(kWhite, kGoldFoot);
  return text;
}

// TagButton finds the tag as the label's parent, so the label has to stay its direct child. A size
// of 140 x 38 gives lettering of 22 in a box of 122.9 x 32.3, raised a little from the pill's
// middle.
Text& Tag(Object& parent, const Caption& caption, Vec2 at, Vec2 size, Hue hue) {
  Object& tag = parent.AddChild("Tag", at);
  Pill(tag, hue, size);
  const TextStyle style = Outlined(std::floor(size.y * 0.58f), InkOf(hue));
  return Label(tag, caption, style, {0, size.y * 0.05f}, {size.x - size.y * 0.45f, size.y * 0.85f});
}

Text& Badge(Object& parent, const Caption& caption, Vec2 at, Vec2 size) {
  Object& badge = parent.AddChild("Badge", at);
  Band(badge, "ui/badge", size, 2);
  const TextStyle style = Outlined(std::floor(size.y * 0.62f), InkOf(Red));
  return Label(badge, caption, style, {0, 0.5f}, size - Vec2(size.y * 0.2f, 0));
}

Text& Bubble(Object& parent, const Caption& caption, Vec2 at, Vec2 size, Tail tail) {
  Object& bubble = Field(parent, "ui/bubble", at, size);
  AddTail(bubble, size, tail);
  // The box is 28 smaller at each side and 18 at top and bottom, which keeps the lines off the
  // outline.
  return Label(bubble, caption, Paragraph(30), {}, size - Vec2(56, 36));
}

}  // namespace kit
