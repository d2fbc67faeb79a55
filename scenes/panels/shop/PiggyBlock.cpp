/*
 * Builds one well that holds two rows in the same place, the piggy's savings and a line of praise,
 * and gives both to a PiggyBankContent on the well. Neither row is hidden here. The block also
 * gets a start and an end marker for each coin's flight.
 */
#include "scenes/panels/shop/PiggyBlock.h"

#include "scenes/kit/Kit.h"

namespace {

constexpr Vec2 kSize{432, 58};
constexpr Vec2 kPiggyAt{-165, 3};
constexpr Vec2 kSlot = kPiggyAt + Vec2(4, 26);

Object& AddSavings(PiggyBankContent& block) {
  Button& button = kit::Hotspot(block.GetObject(), {}, kSize).OnTap(block, &PiggyBankContent::OnButtonPiggyTaped);
  Object& row = button.GetObject().SetName("Piggy");
  block.sgPiggy = kit::Piggy(row, kPiggyAt, 0.4f);
  kit::Icon(row, "ui/gem-small", {-28, 0}, 46);
  block.textCount = kit::GoldLabel(row, {}, 34, {48, 1}, {96, 44}, TextAlign::Left);
  block.textDescription = kit::Label(row, {}, kit::Plain(25), {161, 0}, {90, 40});
  return row;
}

Object& AddPraise(Object& well) {
  Object& row = well.AddChild("Praise");
  kit::Label(row, TextId::LevelCompleted, kit::Plain(29), {}, {310, 46});
  for (const float side : {-1.0f, 1.0f}) kit::Icon(row, "ui/star-small", {side * 184, 0}, 38);
  return row;
}

}  // namespace

PiggyBankContent& BuildPiggyBlock(Object& parent, Vec2 at,
                                  const std::array<Vec2, PiggyBankContent::kCoins>& starPlaces) {
  Object& well = kit::Well(parent, at, kSize);
  auto& block = well.Add<PiggyBankContent>();
  block.objPiggy = AddSavings(block);
  block.objOther = AddPraise(well);
  for (int i = 0; i < PiggyBankContent::kCoins; ++i) {
    // The start is turned from the parent's frame into the well's. The end is a child of the
    // start, so the start is subtracted again: start (100, 100) plus (-261, -71) is kSlot, (-161,
    // 29).
    const Vec2 start = starPlaces[i] - at;
    block.transformGoldStarts[i] = well.AddChild("CoinStart", start);
    block.transformGoldEnds[i] = block.transformGoldStarts[i]->AddChild("CoinEnd", kSlot - start);
  }
  return block;
}
