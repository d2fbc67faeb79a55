/*
 * Builds the store dialog as three shelves: bundles, gem packs and coin packs, with both balances
 * near the lower edge. Gem packs and bundles share one product index, which selects the price, the
 * hours of lives, the gem text in UIStore and the purchase item. Coin packs have an id of their
 * own, counted from 0, and are paid for in gems. Every buy button passes its number to a UIStore
 * method when tapped.
 */
#include <string>

#include "scenes/kit/Kit.h"
#include "scenes/panels/shop/ShopParts.h"
#include "scenes/panels/shop/ShopTemplates.h"
#include "ui/shop/UIStore.h"

namespace {

using Frame = kit::Dialog<UIStore>;

// The store sends the advert strip away and takes its room too.
constexpr Vec2 kFrameSize{1080, 616};
// Applied to the root at the very end, so the whole dialog moves and the positions inside it stay
// relative to its centre.
constexpr Vec2 kPosition{0, -26};
constexpr float kShelfWidth = 1000;

// Splits the product index: 0 to 5 are gem packs, 6 to 10 are bundles. Changing it shifts every
// bundle to another price and purchase item.
constexpr int kGemPacks = 6;
// The order has to match the bundle pictures and the product indices from 6 up. One more name also
// needs one more price, or kPrices is read past its end.
constexpr std::array kBundleNames{TextId::DaintyBundle, TextId::SweetBundle, TextId::TastyBundle,
                                  TextId::DeliciousBundle, TextId::LusciousBundle};
constexpr int kBundles = kBundleNames.size();
// As shown; the host's store decides what is charged.
constexpr std::array<const char*, UIStore::kItems> kPrices{"$0.99", "$4.99", "$9.99",  "$19.99", "$37.99", "$69.99",
                                                           "$4.99", "$8.99", "$21.99", "$41.99", "$74.99"};

// The card for one of `count` offers that share a shelf.
Object& AddCard(const Frame& frame, const Sprite& look, int place, int count, float y, float height) {
  // Cards fill the shelf without gaps. With five of them the pitch is 200 and the centres run from
  // -400 to 400; with six it is about 166.7.
  const float pitch = kShelfWidth / static_cast<float>(count);
  const float x = (static_cast<float>(place) + 0.5f) * pitch - kShelfWidth / 2;
  return kit::Field(frame, look, {x, y}, {pitch, height});
}

// Names count from 1 while places count from 0, so place 0 of "ui/gems-" is "ui/gems-1".
std::string Numbered(std::string_view family, int place) { return std::string(family) + std::to_string(place + 1); }

std::string HoursOfLives(int index) { return std::to_string(UIStore::kUnlimitedLivesHours[index]) + "h"; }

bool BringsLives(int index) { return UIStore::kUnlimitedLivesHours[index] > 0; }

// The purchase item is the product index plus one. The first bundle has index 6, so it shows
// kPrices[6], buys item 7 and is named "Item7".
void AddBuyButton(const Frame& frame, Object& card, int index, Vec2 at, float width) {
  kit::PillButton(card, kPrices[index], kit::Green, at, {width, 44})
      .OnTap(*frame, &UIStore::OnButtonBuyTaped, static_cast<InAppPurchaseItem>(index + 1))
      .GetObject()
      .SetName(Numbered("Item", index));
}

void AddBundle(const Frame& frame, int place) {
  const int index = kGemPacks + place;
  Object& card = AddCard(frame, "ui/card-gold", place, kBundles, 141, 220);
  kit::Label(card, kBundleNames[place], kit::Plain(22), {0, 85}, {168, 30});
  Object& stage = AddShowcase(card, {0, 11}, {172, 116});
  // Moved 16 to the left when there are hours to show, which leaves room for the badge at the
  // right.
  kit::Icon(stage, Numbered("ui/bundle-", place), {BringsLives(index) ? -16 : 0, 12}, 110);
  frame->textGemsCount[index] = kit::Readout(stage, {}, {2, -41}, {118, 28}, "ui/gem-small");
  // The picture has the heart that the hours belong to.
  if (BringsLives(index)) kit::Badge(stage, HoursOfLives(index), {56, -8}, {52, 30});
  AddBuyButton(frame, card, index, {0, -73}, 156);
}

void AddGemPack(const Frame& frame, int index) {
  Object& card = AddCard(frame, "ui/card", index, kGemPacks, -61, 184);
  kit::Glow(card, {0, 26}, 130, Color::Hex(0xFF9AD5));
  kit::Icon(card, Numbered("ui/gems-", index), {0, 41}, 100);
  frame->textGemsCount[index] = kit::Label(card, {}, kit::Outlined(28), {0, -13}, {130, 40});
  if (BringsLives(index)) {
    kit::Icon(card, "ui/heart-unlimited", {57, 67}, 38);
    kit::Label(card, HoursOfLives(index), kit::Outlined(19, kit::kRibbonInk), {59, 46}, {40, 26});
  }
  AddBuyButton(frame, card, index, {0, -53}, 132);
}

// Unlike the purchase items, `id` reaches UIStore still counted from 0. It also picks the amount
// and the cost, so CoinsCount and GemsSpend must keep the same order.
void AddCoinPack(const Frame& frame, int id) {
  Object& card = AddCard(frame, "ui/card", id, UIStore::kCoinPacks, -207, 108);
  kit::Glow(card, {-84, 2}, 110);
  kit::Icon(card, Numbered("ui/coins-", id), {-84, 5}, 102);
  kit::GoldLabel(card, std::to_string(UIStore::CoinsCount[id]), 30, {56, 28}, {150, 42});
  kit::PriceButton(card, std::to_string(UIStore::GemsSpend[id]), {56, -15}, {150, 44})
      .OnTap(*frame, &UIStore::OnButtonBuyCoinsTaped, id)
      .GetObject()
      .SetName(Numbered("Coins", id));
}

}  // namespace

Object& BuildStorePanel(Object& parent) {
  const Frame frame(parent, TextId::Store, kFrameSize);
  frame.CloseButton();
  for (int place = 0; place < kBundles; ++place) AddBundle(frame, place);
  for (int index = 0; index < kGemPacks; ++index) AddGemPack(frame, index);
  for (int id = 0; id < UIStore::kCoinPacks; ++id) AddCoinPack(frame, id);
  AddGemBalance(frame, {-96, 12 - kFrameSize.y / 2});
  AddCoinBalance(frame, {104, 12 - kFrameSize.y / 2});
  return frame.Root().SetLocalPosition(kPosition);
}
