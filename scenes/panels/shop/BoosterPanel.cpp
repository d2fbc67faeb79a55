/*
 * Builds the dialog that sells a booster in packs, one card per pack with a heap of icons, a count
 * and a price button. The booster is not known here, so the title, the icon images and the price
 * captions are handed to UIBoosterBuy.
 */
#include <string>

#include "scenes/display/BoosterButton.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/shop/ShopParts.h"
#include "scenes/panels/shop/ShopTemplates.h"
#include "ui/boosters/UIBoosterBuy.h"

namespace {

using Frame = kit::Dialog<UIBoosterBuy>;

constexpr Vec2 kFrameSize{780, 450};
constexpr Vec2 kCardSize{226, 324};

struct Piece {
  Vec2 at;
  float side;
  float tilt;
};

// A larger pack is pictured as a larger heap, listed from back to front.
const std::array<std::vector<Piece>, BoosterModel::kPacks> kHeaps{{
    {{{0, 4}, 112, 0}},
    {{{-46, 20}, 78, 14}, {{46, 20}, 78, -14}, {{0, -8}, 96, 0}},
    {{{-30, 44}, 64, 10}, {{30, 44}, 64, -10}, {{-56, -2}, 70, 20}, {{56, -2}, 70, -20}, {{0, -8}, 96, 0}},
}};

void AddPack(const Frame& frame, int pack) {
  const bool isBest = pack == BoosterModel::kPacks - 1;
  // Subtracting 1 centres a row of three: the cards stand at -230, 0 and 230, with gaps of 4.
  const Vec2 at(static_cast<float>(pack - 1) * (kCardSize.x + 4), -4);
  Object& card = isBest ? kit::GoldCard(frame, at, kCardSize) : kit::Card(frame, at, kCardSize);

  Object& heap = AddShowcase(card, {0, 58}, {196, 180}).AddChild("Heap", {0, -3});
  for (const auto& [place, side, tilt] : kHeaps[pack]) {
    BooterItemImages& icons = AddBoosterIcons(heap, place, side);
    icons.GetObject().SetLocalRotation(tilt);
    // The images of all packs go into one list, 1 + 3 + 5 = 9 in total.
    frame->booterItemImages.emplace_back(icons);
  }
  kit::Bob(heap);
  const std::string count = std::to_string(UIBoosterBuy::counts[pack]);
  kit::GoldLabel(card, "×" + count, 52, {0, -52}, {170, 66});

  // The pack's index goes with the tap, so one handler serves all the buttons.
  Button& buy = kit::PriceButton(card, {}, {0, -115}, {184, 58}).OnTap(*frame, &UIBoosterBuy::OnButtonBuyTaped, pack);
  buy.GetObject().SetName("Pack" + count);
  frame->textPrices[pack] = kit::CaptionOf(buy);
}

}  // namespace

Object& BuildBoosterPanel(Object& parent) {
  const Frame frame(parent, {}, kFrameSize);
  frame->textTitle = frame.Title();
  frame.CloseButton();
  for (int pack = 0; pack < BoosterModel::kPacks; ++pack) AddPack(frame, pack);
  // Measured from the frame's lower edge: 12 above it, at -213.
  kit::GemsCounter(frame, {4, 12 - kFrameSize.y / 2});
  return frame.Root();
}
