/*
 * Supplies shop panels with balance readouts, each a blank text tied to the item that is added to
 * its holder, and with a stage for goods.
 */
#include "scenes/panels/shop/ShopParts.h"

#include "scenes/kit/Kit.h"
#include "ui/shop/TopCoinsItem.h"
#include "ui/shop/TopGemsItem.h"

namespace {

constexpr Vec2 kBalanceSize{156, 36};

}  // namespace

void AddGemBalance(Object& parent, Vec2 at) {
  Text& balance = kit::Readout(parent, {}, at, kBalanceSize, "ui/gem-small");
  kit::Holder(balance).Add<TopGemsItem>().text = balance;
}

void AddCoinBalance(Object& parent, Vec2 at) {
  Text& balance = kit::Readout(parent, {}, at, kBalanceSize, "ui/coin-small");
  kit::Holder(balance).Add<TopCoinsItem>().textCoins = balance;
}

Object& AddShowcase(Object& parent, Vec2 at, Vec2 size) {
  Object& stage = kit::Stage(parent, at, size);
  // The shorter side sets the light: a stage of 182 by 144 gets 158.4.
  kit::Glow(stage, {}, std::min(size.x, size.y) * 1.1f);
  kit::Twinkles(stage, {}, size - 30.0f);
  return stage;
}
