/*
 * Makes the image objects that screens are composed of. Field is the base of the stretched ones:
 * Plate tints it, Band rescales it and FramedPicture uses it as a border.
 */
#include "scenes/kit/Pictures.h"

namespace kit {
namespace {
constexpr float kPillMargin = 7;
constexpr float kPictureFrameWidth = 5;
constexpr float kRulePitch = 9;
constexpr Color kRuleColor = Color::Hex(0xC89858);
}  // namespace

Image& Icon(Object& parent, const Sprite& sprite, Vec2 at, float side) {
  Object& icon = parent.AddChild(sprite.Data().name, at);
  if (side > 0) icon.SetLocalScale(side / std::max(sprite.Size().x, sprite.Size().y));
  return icon.Add<Image>(sprite);
}

Object& Field(Object& parent, const Sprite& sprite, Vec2 at, Vec2 size) {
  return parent.AddChild(sprite.Data().name, at).Add<Image>(sprite, size).GetObject();
}

Object& Plate(Object& parent, Color color, Vec2 at, Vec2 size) {
  Object& plate = Field(parent, "ui/plate", at, size);
  plate.Get<Image>().color = color;
  return plate;
}

// The scale is taken from the height without the empty edges, so the sprite must be higher than
// both margins. With a sprite 94 high, a margin of 7 and a size of 200 by 40, the scale is 0.5 and
// the field 414 by 94, which shows as 200 by 40 inside its edges.
Image& Band(Object& parent, const Sprite& sprite, Vec2 size, float margin) {
  const float scale = size.y / (sprite.Size().y - 2 * margin);
  return Field(parent, sprite, {}, size / scale + 2 * margin).SetLocalScale(scale).Get<Image>();
}

Image& Pill(Object& parent, Hue hue, Vec2 size) { return Band(parent, InHue("ui/button", hue), size, kPillMargin); }

Image& FramedPicture(Object& parent, Vec2 at, Vec2 size) {
  Object& picture = parent.AddChild("Picture", at);
  Field(picture, "ui/picture-frame", {}, size + 2 * kPictureFrameWidth);
  return picture.Add<Image>(Sprite(), size);
}

void Rule(Object& parent, Vec2 at, float width) {
  Object& rule = parent.AddChild("Rule", at);
  // Rounds down, so the dots stay within the width: 100 gives a reach of 5, hence 11 dots over 90
  // units.
  const int reach = static_cast<int>(width / 2 / kRulePitch);
  for (int dot = -reach; dot <= reach; ++dot) Icon(rule, "ui/dot", Vec2(dot * kRulePitch, 0), 3.5f).color = kRuleColor;
}

Sprite BoosterSprite(BoosterType type) { return "ui/booster-" + std::to_string(static_cast<int>(type)); }

Sprite ItemSprite(GameItem item) {
  // Indexed by the item's value, so items that are not boosters must keep the values 0 to 3 in
  // this order.
  constexpr std::array kBeforeBoosters{"ui/gem", "ui/coin", "ui/heart", "ui/points"};
  return IsBooster(item) ? BoosterSprite(BoosterOf(item)) : kBeforeBoosters[static_cast<int>(item)];
}

}  // namespace kit
