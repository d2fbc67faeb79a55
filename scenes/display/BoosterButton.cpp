/*
 * Builds a booster's button and hands its parts to BoosterItem, and also builds the larger icon
 * sets for panels. Both go through AddIconSet and differ in the icon maker they pass to it. In the
 * button, the icons, the count and the plus hang under the tappable face, while the glow and the
 * lock hang beside it under the item.
 */
#include "scenes/display/BoosterButton.h"

#include <string>

#include "engine/ui/KeepsColours.h"
#include "scenes/kit/Kit.h"
#include "ui/boosters/BoosterItem.h"

namespace {

constexpr Vec2 kCorner{23, -21};

// Calls makeIcon once for each booster and keeps the result under the same index. Both callers put
// the icons at the set's centre, so they lie on top of one another.
template <typename MakeIcon>
BooterItemImages& AddIconSet(Object& parent, Vec2 at, MakeIcon makeIcon) {
  auto& icons = parent.AddChild("BooterItemImages", at).Add<BooterItemImages>();
  for (int i = 0; i < kBoosterCount; ++i) icons.objItems[i] = makeIcon(icons.GetObject(), i).GetObject();
  return icons;
}

Object& AddPlus(Object& face) {
  Object& plus = face.AddChild("Plus", kCorner);
  kit::Icon(plus, "ui/round-green", {}, 34);
  kit::Icon(plus, "ui/icon-plus", {}, 20);
  return plus;
}

}  // namespace

Object& BuildBoosterButton(Object& parent, BoosterType type, Vec2 at) {
  auto& item = parent.AddChild("Booster", at).Add<BoosterItem>();
  item.type = type;
  item.objUIMask = kit::Pulse(kit::Icon(item.GetObject(), "ui/booster-glow", {}).GetObject()).GetObject();
  item.buttonBooster = kit::Hotspot(item.GetObject(), {}, {74, 76}).OnTap(item, &BoosterItem::OnButtonBoosterTyped);

  Object& face = item.buttonBooster->GetObject().SetName("Boost" + std::to_string(static_cast<int>(type)));
  kit::Icon(face, "ui/booster-button", {});
  item.booterItemsImages = AddIconSet(face, {}, [](Object& set, int i) -> Image& {
    return kit::Icon(set, "ui/booster-" + std::to_string(i) + "-small", {});
  });
  // Pressed with the button, but a locked one still shows what it would give.
  item.booterItemsImages->GetObject().Add<KeepsColours>();
  // The count, the plus and the lock share one corner, so they overlap if shown together.
  item.textHaveCount = kit::Badge(face, {}, kCorner, {28, 26});
  item.haveBooster = kit::Holder(*item.textHaveCount);
  item.noBoooster = AddPlus(face);
  // Beside the button, so that it is not greyed with it.
  item.objLocked = kit::Icon(item.GetObject(), "ui/lock", kCorner, 28).GetObject();
  return item.GetObject();
}

BooterItemImages& AddBoosterIcons(Object& parent, Vec2 at, float side) {
  return AddIconSet(parent, at, [side](Object& set, int i) -> Image& {
    // Slot i belongs to kBoosterTypes[i], so the order of that array decides which icon each index
    // gets.
    return kit::Icon(set, kit::BoosterSprite(kBoosterTypes[i]), {}, side);
  });
}
