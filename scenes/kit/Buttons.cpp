/*
 * Makes the kit's buttons by putting pictures and a caption on an object that carries a Button.
 * Most start from Hotspot, which makes that object; a tag button instead adds the Button to a tag
 * already built. Sizes inside a button are shares of its height or diameter, so it keeps its
 * proportions at any size.
 */
#include "scenes/kit/Buttons.h"

#include "scenes/kit/Pictures.h"

namespace kit {
namespace {

// Shares of a pill's height.
constexpr float kLettering = 0.54f;
constexpr float kEndPadding = 0.26f;
constexpr float kIconSide = 0.7f;
constexpr float kLift = 0.05f;  // the face lies above the pill's lip

// Shares of a round button's diameter.
constexpr float kRoundCanvas = 1.25f;
constexpr float kRoundIcon = 0.74f;

}  // namespace

Button& PillButton(Object& parent, const Caption& caption, Hue hue, Vec2 at, Vec2 size, const Sprite& icon) {
  Button& button = Hotspot(parent, at, size);
  Object& object = button.GetObject();
  Pill(object, hue, size);

  const float lift = size.y * kLift;
  // For 240 x 66 with an icon, the content runs from -102.8 to 102.8. The icon, 46.2 wide, moves
  // the left end to -59.4, so the caption is centred on 21.7 and is 162.2 wide.
  const float right = size.x / 2 - size.y * kEndPadding;
  float left = -right;
  if (icon) {
    const float side = size.y * kIconSide;
    Icon(object, icon, {left + side * 0.44f, lift}, side);
    left += side * 0.94f;
  }
  const TextStyle style = Wrapped(Outlined(std::floor(size.y * kLettering), InkOf(hue)));
  Label(object, caption, style, {(left + right) / 2, lift}, {right - left, size.y * 0.76f});
  return button;
}

Button& TagButton(Object& parent, const Caption& caption, Hue hue, Vec2 at, Vec2 size) {
  // Tag returns its label, whose parent is the tag itself. The Button goes there so that the pill
  // and the caption are pressed together.
  Object& tag = *Tag(parent, caption, at, size, hue).GetObject().Parent();
  return tag.Add<Button>(size);
}

Button& PriceButton(Object& parent, const Caption& price, Vec2 at, Vec2 size) {
  return PillButton(parent, price, Green, at, size, "ui/gem-small");
}

Button& RoundButton(Object& parent, const Sprite& icon, Hue hue, Vec2 at, float diameter) {
  // A diameter of 60 gives a touch area of 66, a round picture of 75 and an icon of 44.4.
  Button& button = Hotspot(parent, at, Vec2(diameter * 1.1f));
  Icon(button.GetObject(), InHue("ui/round", hue), {}, diameter * kRoundCanvas);
  if (icon) Icon(button.GetObject(), icon, {}, diameter * kRoundIcon);
  return button;
}

Button& Hotspot(Object& parent, Vec2 at, Vec2 size) { return parent.AddChild("Button", at).Add<Button>(size); }

}  // namespace kit
