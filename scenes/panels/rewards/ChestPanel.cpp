#include "scenes/kit/Kit.h"
#include "scenes/panels/rewards/RewardTemplates.h"
#include "ui/rewards/UIChestOpen.h"

namespace {

using Panel = kit::Panel<UIChestOpen>;

constexpr Vec2 kChest{0, -92};
constexpr float kChestScale = 1.15f;
constexpr Vec2 kButton{0, -240};
constexpr Vec2 kButtonSize{280, 72};
constexpr Vec2 kCardSize{168, 184};
constexpr std::array<Vec2, kChestSlots> kCardPlaces{{{-200, 128}, {0, 146}, {200, 128}}};
constexpr std::array kCardTilts{6.0f, 0.0f, -6.0f};
constexpr float kDealSeconds = 0.36f;

void AddEmptyPlace(Object& place) {
  kit::Plate(place, kit::InkOf(kit::Plum).WithAlpha(0.75f), {}, kCardSize - 14.0f);
  kit::Label(place, "?", {.size = 96, .color = kit::kGold.WithAlpha(0.55f)}, {}, kCardSize).SetLanguage("en");
}

// The card flies from the chest's mouth to its place, turning face up on the way.
void AddCard(const Panel& panel, int slot) {
  Object& place = panel.Body().AddChild("Place", kCardPlaces[slot]).SetLocalRotation(kCardTilts[slot]);
  AddEmptyPlace(place);

  Object& dealt = place.AddChild("Card");
  Object& card = kit::GoldCard(dealt, {}, kCardSize);
  kit::Rays(card, {0, 24}, 170, kWhite);
  panel->TransformGameItemParent[slot] = card.AddChild("Item", {0, 24});
  panel->textItemCounts[slot] = kit::GoldLabel(card, {}, 44, {0, -54}, {140, 56});
  panel->textItemCounts[slot]->SetLanguage("en");  // the plus leads in every script
  Object& burst = kit::StarBurst(dealt, {}, 150);

  const Vec2 from = kChest - kCardPlaces[slot];
  panel->animatorCards[slot] = dealt.Add<Animator>();
  panel->animatorCards[slot]
      ->Add(Clip("appear", kDealSeconds)
                .X(card, {{0, from.x}, {kDealSeconds, 0, Ease::OutQuad}})
                .Y(card, {{0, from.y}, {kDealSeconds, 0, Ease::OutBack}})
                .ScaleX(card, {{0, 0}, {kDealSeconds, 1, Ease::InQuad}})
                .ScaleY(card, {{0, 0.3f}, {kDealSeconds, 1, Ease::OutBack}})
                .AtEnd([&burst] { burst.SetActive(false).SetActive(true); }))
      .Initial();
  burst.SetActive(false);
}

// The dragon's invitation comes and goes with the button.
Object& AddOpenButton(const Panel& panel) {
  Object& invitation = panel.Body().AddChild("Invitation", kButton);
  kit::Bubble(invitation, TextId::OpenTheChest, Vec2(-462, 96) - kButton, {300, 170});
  Button& open = kit::PillButton(invitation, TextId::Open, kit::Green, {}, kButtonSize);
  kit::Pulse(open.OnTap(*panel, &UIChestOpen::OnButtonOpenTaped).GetObject());
  return invitation;
}

}  // namespace

Object& BuildChestPanel(Object& parent) {
  const Panel panel(parent);
  Object& backdrop = panel.Backdrop();
  kit::Glow(backdrop, {0, 20}, 1300, kit::InkOf(kit::Plum));
  kit::Glow(backdrop, kChest, 800, Color::Hex(0xA23CE8));
  kit::Rays(backdrop, kChest, 1100, kit::kGold.WithAlpha(0.35f));
  kit::Twinkles(backdrop, {}, {900, 480});

  kit::Ribbon(panel, TextId::Congratulations, {0, 272}, 560);
  kit::Mascot(panel, kit::Mood::Cheering, {-462, -160}, 0.9f);
  panel->blueChestSA = kit::Chest(panel, kit::ChestKind::Level, kChest, kChestScale);
  panel->purpleChestSA = kit::Chest(panel, kit::ChestKind::Star, kChest, kChestScale);
  for (int slot = 0; slot < kChestSlots; ++slot) AddCard(panel, slot);

  panel->objButtonOpen = AddOpenButton(panel);
  panel->objButtonClaim =
      panel.Button(TextId::Claim, kit::Green, kButton, kButtonSize).OnTap(&UIChestOpen::OnButtonClaimTaped).GetObject();
  return panel.Root();
}
