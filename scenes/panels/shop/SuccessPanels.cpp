/*
 * Builds the two confirming dialogs, both with rays behind them and a prize on a showcase. The
 * purchase panel has fixed contents and needs no more than UIBasePanel. The success panel puts a
 * picture for every kind of reward on the same spot and files each under its kind for
 * UISuccessful, along with the empty title and bottom text.
 */
#include "scenes/kit/Kit.h"
#include "scenes/panels/shop/ShopParts.h"
#include "scenes/panels/shop/ShopTemplates.h"
#include "ui/panels/UISuccessful.h"

namespace {

constexpr float kPrizeSide = 150;
constexpr float kPrizeDelay = 0.1f;

void AddRays(Object& backdrop) { kit::Rays(backdrop, {0, 20}, 900, kit::kGold.WithAlpha(0.35f)); }

Object& AddPrize(Object& stage, const Sprite& picture) {
  Object& prize = stage.AddChild("Prize");
  // The pulse goes on the icon and the pop-in on the object around it, so the two effects do not
  // work on the same object.
  kit::Pulse(kit::Icon(prize, picture, {}, kPrizeSide).GetObject());
  return kit::PopIn(prize, kPrizeDelay).GetObject();
}

}  // namespace

Object& BuildPurchasePanel(Object& parent) {
  const kit::Dialog<UIBasePanel> frame(parent, TextId::PurchaseSuccessful, {552, 450});
  frame.CloseButton();
  Object& backdrop = frame.Backdrop();
  AddRays(backdrop);
  kit::Confetti(backdrop);
  kit::Mascot(frame, kit::Mood::Cheering, {-446, -120}, 0.9f);

  Object& stage = AddShowcase(frame, {0, 68}, {432, 186});
  AddPrize(stage, "ui/gems-6");
  kit::StarBurst(stage, {}, 240);
  kit::Label(frame, TextId::Awesome, kit::Plain(36), {0, -60}, {420, 52});
  frame.Button(TextId::Ok, kit::Green, {0, -130}).OnTap(&UIBasePanel::OnCloseButtonTaped);
  AddGemBalance(frame, {4, -213});
  return frame.Root();
}

Object& BuildSuccessPanel(Object& parent) {
  const kit::Dialog<UISuccessful> frame(parent, {}, {552, 400});
  frame->textTitel = frame.Title();
  AddRays(frame.Backdrop());

  Object& stage = AddShowcase(frame, {0, 42}, {432, 186});
  const auto picture = [&](UISuccessfullType kind, const Sprite& sprite) {
    const auto index = static_cast<std::size_t>(kind);
    // The kind's number is the slot. The list grows when needed and never shrinks, so the order of
    // the calls below does not matter: kind 4 on an empty list makes five slots, and the first
    // four stay empty until their own kinds are added.
    frame->ojbContents.resize(std::max(frame->ojbContents.size(), index + 1));
    frame->ojbContents[index] = AddPrize(stage, sprite);
  };
  picture(UISuccessfullType::Gems, "ui/gems-3");
  picture(UISuccessfullType::Coins, "ui/coins-2");
  picture(UISuccessfullType::Lives, "ui/heart");
  for (const BoosterType booster : kBoosterTypes) picture(SuccessTypeOf(booster), kit::BoosterSprite(booster));

  frame->objEnterParticle = kit::StarBurst(frame, {0, 42}, 230);
  frame->textBottom = kit::Label(frame, {}, kit::Paragraph(33), {0, -106}, {420, 92});
  return frame.Root();
}
