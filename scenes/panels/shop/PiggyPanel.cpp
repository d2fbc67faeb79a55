/*
 * Builds the piggy bank dialog: a lit stage with the piggy and its gems, an information text and a
 * collect button with the price on it. UIPiggyBank receives references to the piggy, the button
 * and the texts that start empty. The fixed texts, such as the price, are not handed to it.
 */
#include "scenes/kit/Kit.h"
#include "scenes/panels/shop/ShopTemplates.h"
#include "ui/piggy/UIPiggyBank.h"

namespace {

using Frame = kit::Dialog<UIPiggyBank>;

// As shown; the host's store decides what is charged.
constexpr char kPrice[] = "$2.99";

void AddSavings(const Frame& frame) {
  Object& stage = kit::Stage(frame, {0, 62}, {520, 196});
  kit::Glow(stage, {-136, 0}, 210);
  kit::Twinkles(stage, {}, {490, 166});
  frame->skeletonGraphicPiggy = kit::Piggy(stage, {-136, -8}, 0.84f);

  Object& savings = stage.AddChild("Savings", {112, -18});
  frame->textGemsCount = kit::GoldLabel(savings, {}, 72, {36, 38}, {150, 88});
  kit::Icon(savings, "ui/gem", {-72, 36}, 72);
  frame->textDes = kit::Label(savings, {}, kit::Outlined(27, kit::InkOf(kit::Plum)), {0, -20}, {220, 38});
}

void AddCollectButton(const Frame& frame) {
  Button& button = frame.Button({}, kit::Green, {0, -196}, {380, 72}).OnTap(&UIPiggyBank::OnButtonCollectTaped);
  // The button has no caption of its own, because two texts share its width of 380: the word spans
  // x from -165 to 41 and the price from 52 to 168.
  Object& object = button.GetObject();
  kit::Label(object, TextId::Collect, kit::Outlined(38, kit::InkOf(kit::Green)), {-62, 4}, {206, 54});
  kit::Readout(object, kPrice, {110, 3}, {116, 40});
  kit::Pulse(object);
  frame->buttonCollect = button;
}

}  // namespace

Object& BuildPiggyPanel(Object& parent) {
  const Frame frame(parent, TextId::PiggyBank, {630, 550});
  frame.CloseButton();
  frame->textBold = kit::Label(frame, {}, kit::Plain(35), {0, 190}, {520, 48});
  AddSavings(frame);
  frame->textInfo = kit::Label(kit::Well(frame, {0, -98}, {520, 102}), {}, kit::Paragraph(25), {}, {484, 90});
  AddCollectButton(frame);
  return frame.Root();
}
