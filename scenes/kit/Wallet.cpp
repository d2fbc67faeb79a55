/*
 * Turns a plain counter into a live one: a shop component goes on the button's own object, gets
 * the counter's text to write to, and handles the button's taps. Coins and gems differ in
 * component, icon and width.
 */
#include "scenes/kit/Wallet.h"

#include "ui/shop/TopCoinsItem.h"
#include "ui/shop/TopGemsItem.h"

namespace kit {

CounterParts CoinsCounter(Object& parent, Vec2 at) {
  const CounterParts counter = Counter(parent, "ui/coin-small", at, 190);
  auto& coins = counter.button.GetObject().SetName("Coins").Add<TopCoinsItem>();
  coins.textCoins = counter.value;
  counter.button.OnTap(coins, &TopCoinsItem::OnButtonCoinsTaped);
  return counter;
}

CounterParts GemsCounter(Object& parent, Vec2 at) {
  const CounterParts counter = Counter(parent, "ui/gem-small", at, 176);
  auto& gems = counter.button.GetObject().SetName("Gems").Add<TopGemsItem>();
  gems.text = counter.value;
  counter.button.OnTap(gems, &TopGemsItem::OnButtonTaped);
  return counter;
}

}  // namespace kit
