/*
 * Builds the lives dialog around a UILives behaviour: a status line, four offer cards below it and
 * a gem counter near the lower edge. The frame serves both as the parent that kit parts are
 * attached to and, through its arrow, as the way to the behaviour's fields. The time left and the
 * prices start as empty texts whose references are stored in UILives, and taps call its methods
 * directly.
 */
#include "scenes/kit/Kit.h"
#include "scenes/panels/shop/ShopParts.h"
#include "scenes/panels/shop/ShopTemplates.h"
#include "ui/shop/UILives.h"

namespace {

using Frame = kit::Dialog<UILives>;

constexpr Vec2 kFrameSize{940, 510};
constexpr Vec2 kCardSize{212, 304};
constexpr Vec2 kButtonAt{0, -107};
constexpr Vec2 kButtonSize{174, 56};

// `place` counts from 0 to 3, and the 1.5 centres the row: a step of 212 + 2 gives x = -321, -107,
// 107 and 321. Another number of cards needs another middle value.
Object& AddOffer(const Frame& frame, int place, const Sprite& card, TextId name, const Sprite& picture) {
  Object& offer = kit::Field(frame, card, {(static_cast<float>(place) - 1.5f) * (kCardSize.x + 2), -48}, kCardSize);
  kit::Bob(kit::Icon(AddShowcase(offer, {0, 66}, {182, 144}), picture, {0, -3}, 116).GetObject());
  kit::Label(offer, name, kit::Paragraph(25), {0, -41}, {180, 64});
  return offer;
}

// The caption starts empty and is passed out through `price`, so the caller has to pair the right
// text field with `buy`.
Button& AddPrice(const Frame& frame, Object& offer, std::string_view name, Ref<Text>& price, void (UILives::*buy)()) {
  Button& button = kit::PriceButton(offer, {}, kButtonAt, kButtonSize).OnTap(*frame, buy);
  button.GetObject().SetName(name);
  price = kit::CaptionOf(button);
  return button;
}

}  // namespace

Object& BuildLivesPanel(Object& parent) {
  const Frame frame(parent, TextId::GetLives, kFrameSize);
  frame.CloseButton();

  Object& status = kit::Well(frame, {0, 150}, {848, 66});
  for (const float side : {-1.0f, 1.0f}) {
    kit::Pulse(kit::Icon(status, "ui/heart-small", {side * 378, 0}, 52).GetObject());
  }
  frame->textTimeLeft = kit::Label(status, {}, kit::Plain(32), {}, {680, 52});

  Object& video = AddOffer(frame, 0, "ui/card", TextId::FreeLife, "ui/heart");
  frame->buttonWatch = kit::PillButton(video, TextId::Watch, kit::Blue, kButtonAt, kButtonSize, "ui/icon-video")
                           .OnTap(*frame, &UILives::OnButtonWatchTaped);
  frame->buttonWatch->GetObject().SetName("Watch");
  Object& refill = AddOffer(frame, 1, "ui/card", TextId::RefillAll, "ui/hearts");
  frame->buttonRefill = AddPrice(frame, refill, "Refill", frame->textRefillPrice, &UILives::OnButtonBuyRefillTaped);
  Object& slot = AddOffer(frame, 2, "ui/card", TextId::MaxLivesPlusOne, "ui/heart-plus");
  frame->buttonMax = AddPrice(frame, slot, "MaxAdd", frame->textMaxAddPrice, &UILives::OnButtonBuyMaxAddTaped);
  Object& day = AddOffer(frame, 3, "ui/card-gold", TextId::DayOfUnlimitedLives, "ui/heart-unlimited");
  AddPrice(frame, day, "Unlimited", frame->textUnlimitedPrice, &UILives::OnButtonBuyUnlimitedTaped);

  kit::GemsCounter(frame, {4, 12 - kFrameSize.y / 2});
  return frame.Root();
}
