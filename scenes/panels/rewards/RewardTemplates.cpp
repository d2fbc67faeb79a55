#include "scenes/panels/rewards/RewardTemplates.h"

#include "engine/core/Templates.h"
#include "scenes/kit/Kit.h"
#include "ui/widgets/GameItems.h"

namespace {

constexpr float kItemSide = 110;
constexpr float kSpinSeconds = 0.5f;

Object& BuildGameItems(Object& parent) {
  Object& view = parent.AddChild("GameItems");
  auto& items = view.Add<GameItems>();
  for (int item = 0; item <= static_cast<int>(GameItem::Boost6); ++item) {
    const Sprite icon = kit::ItemSprite(static_cast<GameItem>(item));
    items.objItems.emplace_back(kit::Icon(view, icon, {}, kItemSide).GetObject());
  }
  return view;
}

Object& BuildFlyingGem(Object& parent) {
  Object& flyer = parent.AddChild("RotateCoin");
  kit::Glow(flyer, {}, 130, kWhite.WithAlpha(0.6f));
  Object& gem = kit::Icon(flyer, "ui/gem", {}, 76).GetObject();
  kit::Loop(gem, Clip("spin", kSpinSeconds).ScaleX(gem, kit::Swing(kSpinSeconds, 1, 1, 0.55f)));
  return flyer;
}

}  // namespace

void RegisterRewardTemplates() {
  RegisterTemplate("GameItems", BuildGameItems);
  RegisterTemplate("RotateCoin", BuildFlyingGem);
}
