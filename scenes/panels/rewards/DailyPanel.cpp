/*
 * Builds the daily bonus dialog: a grid of small cards for the ordinary days, one tall card for
 * the last day, and a footer with the claim button. A card is made in layers: the golden look of
 * the current day, then the reward, then the markers that lie over it. The parts that change with
 * the player's progress are stored in UIDailyLogin's arrays by day, while the items' parents go by
 * reward entry, of which the last day has two.
 */
#include "foundation/text/Language.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/rewards/RewardTemplates.h"
#include "ui/boosters/BoosterNames.h"
#include "ui/rewards/UIDailyLogin.h"

namespace {

using Frame = kit::Dialog<UIDailyLogin>;

constexpr int kColumns = 3;
constexpr int kLastDay = UIDailyLogin::kDays - 1;
constexpr Vec2 kFirstCard{-323, 122};
constexpr Vec2 kCardPitch{186, -166};
constexpr Vec2 kCardSize{174, 148};
constexpr Vec2 kLastCard{279, 39};
// The height is one row pitch plus one card, 166 + 148, so the card spans two rows of the grid,
// and its centre at 39 is midway between them. The gap to the third column is 12, the same as
// between the columns.
constexpr Vec2 kLastCardSize{262, 314};
constexpr Color kCover = Color::Hex(0x8A50D0).WithAlpha(0.2f);
constexpr Color kFaded = Color::Hex(0xE4F5C8).WithAlpha(0.6f);

constexpr Vec2 kDayWord{-12, 2};
constexpr Vec2 kDayNumber{33, 2};

// Puts a day's word before its number in the reading direction whenever the tag is shown, since the panel outlasts a
// change of language.
class DayTag final : public Component {
 public:
  Ref<Object> word;
  Ref<Object> number;

 private:
  void OnEnable() override {
    // Only x is mirrored. Read from right to left, the word moves from -12 to 12 and the number
    // from 33 to -33.
    const Vec2 side(Language::ReadsRightToLeft() ? -1 : 1, 1);
    word->SetLocalPosition(kDayWord * side);
    number->SetLocalPosition(kDayNumber * side);
  }
};

// The entry counts rewards, not days: the last day's second reward has an entry beyond the last
// day.
TextId NameOf(int entry) { return BoosterName(BoosterOf(UIDailyLogin::rewardItems[entry])); }

// The card, and the gold that it wears while its reward is the one to claim.
Object& AddCard(const Frame& frame, int day, Vec2 at, Vec2 size) {
  Object& card = kit::Card(frame, at, size);
  // Added before the reward, so that the gold lies behind it and in front of the plain card.
  Object& current = card.AddChild("Current");
  kit::Pulse(kit::Glow(current, {}, size.x * 1.7f));
  kit::Rays(kit::GoldCard(current, {}, size + 8.0f), {}, size.x, kWhite);
  kit::Twinkles(current, {}, size);
  frame->objCurrent[day] = current;
  return card;
}

// What lies over the reward: the cover, the tick and the day's number.
void AddMarkers(const Frame& frame, int day, Object& card, Vec2 size) {
  Object& cover = kit::Plate(card, kCover, {}, size - 8.0f);
  // The lock sits in the upper right corner, 14 in from both edges; on a small card that is (73,
  // 60).
  kit::Icon(cover, "ui/lock", size / 2.0f - 14.0f, 34);
  frame->objMasks[day] = cover;

  Object& claimed = kit::Plate(card, kFaded, {}, size - 8.0f);
  kit::PopIn(kit::Icon(claimed, "ui/check", {22, -4}).GetObject());
  frame->objHaveClaim[day] = claimed;

  const kit::Hue hue = day == kLastDay ? kit::Red : kit::Plum;
  const TextStyle style = kit::Outlined(21, kit::InkOf(hue));
  // The tag straddles the card's top edge: on a small card it is centred at 68 while the edge is
  // at 74.
  Object& tag = card.AddChild("Day", {0, size.y / 2 - 6});
  kit::Pill(tag, hue, {116, 34});
  frame->textDays[day] = kit::GoldLabel(tag, {}, 24, kDayNumber, {26, 32});
  auto& order = tag.Add<DayTag>();
  order.word = kit::Label(tag, TextId::Day, style, kDayWord, {66, 30}).GetObject();
  order.number = frame->textDays[day]->GetObject();
}

void AddDay(const Frame& frame, int day) {
  // Days fill the grid row by row. Day 4, counted from 0, is in column 1 of row 1, at (-137, -44).
  const Vec2 at = kFirstCard + kCardPitch * Vec2(day % kColumns, day / kColumns);
  Object& card = AddCard(frame, day, at, kCardSize);
  frame->transforGameItemParent[day] = card.AddChild("Item", {0, 6});
  kit::Label(card, NameOf(day), kit::Plain(20), {0, -50}, {152, 30});
  AddMarkers(frame, day, card, kCardSize);
}

void AddLastDay(const Frame& frame) {
  Object& card = AddCard(frame, kLastDay, kLastCard, kLastCardSize);
  Object& stage = kit::Stage(card, {0, 60}, {228, 136});
  kit::Bob(kit::Icon(stage, "ui/gift", {0, -4}, 116).GetObject());
  kit::Twinkles(stage, {}, {200, 110});
  // Two rewards share this card, the left one at the day's own index and the right one at the
  // next. The reward list and the array of item parents must therefore hold one entry more than
  // there are days.
  for (const int entry : {kLastDay, kLastDay + 1}) {
    const float x = entry == kLastDay ? -59 : 59;
    frame->transforGameItemParent[entry] = card.AddChild("Item", {x, -56});
    kit::Label(card, NameOf(entry), kit::Paragraph(20), {x, -120}, {112, 44});
  }
  // The markers are added once, as both rewards are claimed together as one day.
  AddMarkers(frame, kLastDay, card, kLastCardSize);
}

}  // namespace

Object& BuildDailyPanel(Object& parent) {
  const Frame frame(parent, TextId::DailyBonus, {920, 550});
  frame.CloseButton();
  for (int day = 0; day < kLastDay; ++day) AddDay(frame, day);
  AddLastDay(frame);

  Object& footer = kit::Well(frame, {0, -182}, {770, 96});
  kit::Icon(footer, "ui/round-plum", {-334, 0}, 80);
  kit::Icon(footer, "ui/icon-clock", {-334, 0}, 50);
  frame->textNext = kit::Label(footer, {}, kit::Plain(31), {-88, 16}, {400, 44});
  kit::Label(footer, TextId::RewardEveryDay, kit::Plain(21), {-88, -22}, {400, 32});
  frame->buttonClaim =
      frame.Button(TextId::Claim, kit::Green, {250, -182}, {236, 70}).OnTap(&UIDailyLogin::OnButtonClaimTaped);
  return frame.Root();
}
