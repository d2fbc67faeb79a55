/*
 * Builds the panel in which a chest is opened and its rewards are dealt as cards. The hall is
 * added first as a backdrop, then the ribbon, the dragon, both chests and the cards, so that what
 * comes later lies over what came before. The builder hands UIChestOpen the chests, the item
 * parents, the count labels, the card animators and the button objects; what is shown when is left
 * to that class.
 */
#include "engine/draw/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/rewards/RewardTemplates.h"
#include "ui/rewards/UIChestOpen.h"

namespace {

using Panel = kit::Panel<UIChestOpen>;

constexpr Vec2 kChest{0, -98};
constexpr float kChestScale = 1.1f;
constexpr Vec2 kButton{0, -243};
constexpr Vec2 kButtonSize{280, 72};
constexpr Vec2 kCardSize{168, 184};
// The three places form a shallow arch, the middle one 18 higher, and the tilts below lean the
// outer cards in opposite directions.
constexpr std::array<Vec2, kChestSlots> kCardPlaces{{{-200, 124}, {0, 142}, {200, 124}}};
constexpr std::array kCardTilts{6.0f, 0.0f, -6.0f};
constexpr float kDealSeconds = 0.36f;
constexpr Color kHallLight = Color::Hex(0xA23CE8);

struct Heap {
  const char* sprite;
  Vec2 at;
};
constexpr Heap kHeaps[] = {
    {"ui/gift", {470, -170}}, {"ui/coins-2", {556, -222}}, {"ui/gems-3", {384, -218}}, {"ui/gems-2", {476, -240}}};

// It hides the home screen, and is large enough to do so while the panel is still growing.
void AddHall(Object& body) {
  kit::Field(body, "ui/white", {}, kScreenSize * 1.5f).Get<Image>().color = kit::InkOf(kit::Plum);
  kit::Glow(body, kChest, 1400, kHallLight);
  kit::Rays(body, kChest, 1300, kit::kGold.WithAlpha(0.35f));
  kit::Twinkles(body, {}, {1100, 500});
  for (const Heap& heap : kHeaps) kit::Icon(body, heap.sprite, heap.at);
}

void AddEmptyPlace(Object& place) {
  // The empty place is 14 smaller than a card both ways, 154 by 170, so a dealt card covers it
  // completely.
  kit::Plate(place, kit::InkOf(kit::Plum).WithAlpha(0.75f), {}, kCardSize - 14.0f);
  kit::Label(place, "?", {.size = 96, .color = kit::kGold.WithAlpha(0.55f)}, {}, kCardSize).SetLanguage("en");
}

// The card flies from the chest's mouth to its place, turning face up on the way.
void AddCard(const Panel& panel, int slot) {
  Object& place = panel.Body().AddChild("Place", kCardPlaces[slot]).SetLocalRotation(kCardTilts[slot]);
  AddEmptyPlace(place);

  // The animator sits on this holder rather than on the card, so its clip can move the card while
  // the burst, a sibling of the card, stays at the place where the card lands.
  Object& dealt = place.AddChild("Card");
  Object& card = kit::GoldCard(dealt, {}, kCardSize);
  kit::Rays(card, {0, 24}, 170, kWhite);
  panel->TransformGameItemParent[slot] = card.AddChild("Item", {0, 24});
  panel->textItemCounts[slot] = kit::GoldLabel(card, {}, 44, {0, -54}, {140, 56});
  panel->textItemCounts[slot]->SetLanguage("en");  // the plus leads in every script
  Object& burst = kit::StarBurst(dealt, {}, 150);

  // The clip's positions are offsets from the card's place, so the start is the way back to the
  // chest. For slot 0 that is (0, -98) - (-200, 124) = (200, -222).
  const Vec2 from = kChest - kCardPlaces[slot];
  panel->animatorCards[slot] = dealt.Add<Animator>();
  // The width starts at 0, which hides the card at first and makes its growth look like a turn. On
  // landing the burst is switched off and on again, so that it restarts even if it is still active
  // from an earlier deal.
  panel->animatorCards[slot]
      ->Add(Clip("appear", kDealSeconds)
                .X(card, {{0, from.x}, {kDealSeconds, 0, Ease::OutQuad}})
                .Y(card, {{0, from.y}, {kDealSeconds, 0, Ease::OutBack}})
                .ScaleX(card, {{0, 0}, {kDealSeconds, 1, Ease::InQuad}})
                .ScaleY(card, {{0, 0.3f}, {kDealSeconds, 1, Ease::OutBack}})
                .AtEnd([&burst] { burst.SetActive(false).SetActive(true); }))
      .Initial();
  // Inactive until the first card lands, or it would show before the deal.
  burst.SetActive(false);
}

// The dragon's invitation comes and goes with the button.
Object& AddOpenButton(const Panel& panel) {
  Object& invitation = panel.Body().AddChild("Invitation", kButton);
  // The bubble is a child of the invitation, so the invitation's own offset is taken off: (-462,
  // 84) - (0, -243) = (-462, 327). On the panel it thus stays at (-462, 84), above the dragon.
  kit::Bubble(invitation, TextId::OpenTheChest, Vec2(-462, 84) - kButton, {300, 170});
  Button& open = kit::PillButton(invitation, TextId::Open, kit::Green, {}, kButtonSize);
  kit::Pulse(open.OnTap(*panel, &UIChestOpen::OnButtonOpenTaped).GetObject());
  return invitation;
}

}  // namespace

Object& BuildChestPanel(Object& parent) {
  const Panel panel(parent);
  AddHall(panel);
  kit::Ribbon(panel, TextId::Congratulations, {0, 280}, 680);
  kit::Mascot(panel, kit::Mood::Cheering, {-462, -160}, 0.9f);
  // Both chests stand on the same spot at the same scale, so one can replace the other without a
  // jump.
  panel->blueChestSA = kit::Chest(panel, kit::ChestKind::Level, kChest, kChestScale);
  panel->purpleChestSA = kit::Chest(panel, kit::ChestKind::Star, kChest, kChestScale);
  for (int slot = 0; slot < kChestSlots; ++slot) AddCard(panel, slot);

  // The open and claim buttons share one position and size, so they would overlap if both were
  // visible.
  panel->objButtonOpen = AddOpenButton(panel);
  panel->objButtonClaim =
      panel.Button(TextId::Claim, kit::Green, kButton, kButtonSize).OnTap(&UIChestOpen::OnButtonClaimTaped).GetObject();
  return panel.Root();
}
