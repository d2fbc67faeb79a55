/*
 * Registers two small templates that are built by name: a stack of reward icons and a spinning
 * gem. The icons share one spot, and GameItems keeps them in a list.
 */
#include "scenes/panels/rewards/RewardTemplates.h"

#include "engine/core/Templates.h"
#include "scenes/kit/Kit.h"
#include "ui/widgets/CardSide.h"
#include "ui/widgets/GameItems.h"

namespace {

constexpr float kItemSide = 110;
constexpr float kSpinSeconds = 0.7f;
constexpr float kGemSide = 60;
constexpr Color kGemShade = Color::Hex(0xE0C8E8);

Object& BuildGameItems(Object& parent) {
  Object& view = parent.AddChild("GameItems");
  auto& items = view.Add<GameItems>();
  // The icons are added in the order of the GameItem values from 0 to Boost6, so an icon's index
  // in objItems equals its item's value.
  for (int item = 0; item <= static_cast<int>(GameItem::Boost6); ++item) {
    const Sprite icon = kit::ItemSprite(static_cast<GameItem>(item));
    items.objItems.emplace_back(kit::Icon(view, icon, {}, kItemSide).GetObject());
  }
  return view;
}

Object& BuildFlyingGem(Object& parent) {
  Object& flyer = parent.AddChild("RotateCoin");
  kit::Glow(flyer, {}, 110, kWhite.WithAlpha(0.6f));
  // The spin scales this inner object, so the glow on the outer one keeps its shape.
  Object& gem = flyer.AddChild("Gem");
  auto& sides = gem.Add<CardSide>();
  sides.fronts = {kit::Icon(gem, "ui/gem", {}, kGemSide).GetObject()};
  Image& back = kit::Icon(gem, "ui/gem", {}, kGemSide);
  back.color = kGemShade;
  sides.back = back.GetObject().SetActive(false);
  kit::Loop(gem, Clip("spin", kSpinSeconds).ScaleX(gem, kit::Swing(kSpinSeconds, 1, 1, -1)));
  return flyer;
}

}  // namespace

void RegisterRewardTemplates() {
  RegisterTemplate("GameItems", BuildGameItems);
  RegisterTemplate("RotateCoin", BuildFlyingGem);
}
