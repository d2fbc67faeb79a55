/*
 * Fills the advert strip with a centred row of tappable icons, each with a mark, and registers
 * them with an IconAd in slot order.
 */
#include "crosspromo/views/IconAd.h"
#include "scenes/kit/Kit.h"
#include "scenes/promo/PromoViews.h"

namespace {

constexpr int kSlots = 5;
constexpr float kPitch = 84;
constexpr Vec2 kIconSize{54, 54};
constexpr Vec2 kButtonSize{70, 70};
constexpr Vec2 kMarkAt{27, 25};

}  // namespace

IconAd& AddIconRow(Object& strip) {
  auto& row = strip.Add<IconAd>();
  row.objContent = strip.AddChild("Icons", {0, 2});
  for (int slot = 0; slot < kSlots; ++slot) {
    // Dividing by 2.0f keeps an even count centred too. Five slots stand at -168, -84, 0, 84 and
    // 168.
    Button& button = kit::Hotspot(*row.objContent, {(slot - (kSlots - 1) / 2.0f) * kPitch, 0}, kButtonSize);
    button.GetObject().SetName("AdIcon");
    button.OnTap(row, &IconAd::OnButtonAdTaped, slot);
    row.imageAds.push_back(kit::FramedPicture(button.GetObject(), {}, kIconSize));
    row.objTips.push_back(kit::Holder(kit::Badge(button.GetObject(), "!", kMarkAt, {21, 21})));
  }
  return row;
}
