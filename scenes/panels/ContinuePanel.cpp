/*
 * Builds the panel that offers to play on, for gems or for a video, or to give up. The frame ties
 * its own buttons to UIAddMovesAndBoosters, and the parts that the behaviour works with are stored
 * in its fields. Offer and main buttons sit on the panel; video card, warning and wheel stand
 * beside it.
 */
#include "scenes/kit/Kit.h"
#include "scenes/kit/Wallet.h"
#include "scenes/panels/LevelPanelTemplates.h"
#include "ui/level/UIAddMovesAndBoosters.h"

namespace {

using Behaviour = UIAddMovesAndBoosters;
using Frame = kit::Dialog<Behaviour>;

void AddOffer(const Frame& frame) {
  Object& stage = kit::Stage(frame, {0, 104}, {432, 150});
  kit::Glow(stage, {}, 190);
  kit::Twinkles(stage, {}, {390, 120});
  kit::Pulse(kit::Icon(stage.AddChild("Booster"), kit::BoosterSprite(BoosterType::Boost3), {}, 120).GetObject());
  kit::Label(frame, TextId::MoveAllBallsBack, kit::Paragraph(30), {0, -12}, {440, 70});
}

void AddPlayOnButton(const Frame& frame) {
  // The button has no caption of its own, because it carries two things side by side: the label
  // spans -185 to 41 and the price 66 to 186, within a half width of 210.
  Object& button =
      frame.Button({}, kit::Green, {0, -92}, {420, 78}).OnTap(&Behaviour::OnButtonAddMovesTaped).GetObject();
  kit::Label(button, TextId::PlayOn, kit::Wrapped(kit::Outlined(40, kit::InkOf(kit::Green))), {-72, 4}, {226, 58});
  frame->textAddMovePrice = kit::Readout(button, {}, {126, 3}, {120, 42}, "ui/gem-small");
  frame->buttonPlayOnMoves = button;
}

void AddVideoOffer(const Frame& frame) {
  // Centred at 456 and 280 wide, the card begins at 316, which leaves a gap of 40 to the panel's
  // edge at 276.
  Object& card = kit::GoldCard(frame, {456, -30}, {280, 300});
  kit::Icon(card, "ui/round-plum", {0, 78}, 110);
  kit::Icon(card, "ui/icon-video", {0, 78}, 68);
  kit::Label(card, TextId::WatchAdToPlayOn, kit::Paragraph(26), {0, -8}, {230, 80});
  // This button is made by the kit and not by the frame, so it has to be told which behaviour to
  // call.
  kit::PillButton(card, TextId::Watch, kit::Blue, {0, -92}, {220, 62})
      .OnTap(*frame, &Behaviour::OnButtonVideoAddMovesTaped);
  // The field holds the whole card and not just its button, so whatever is done to it takes
  // picture and text along.
  frame->buttonVideoMoves = card;
}

void AddWarning(const Frame& frame) {
  // Mascot and bubble share this parent, so they pop in and can be switched as one.
  Object& warning = frame.Body().AddChild("SecondExitTip", {-460, -135});
  frame->skeletonGraphicSecond = kit::Mascot(warning, kit::Mood::Sad, {}, 0.9f);
  frame->secondExitText = kit::Bubble(warning, {}, {0, 232}, {330, 140}, kit::Tail::Down);
  kit::PopIn(warning);
  frame->SecondExitTip = warning;
}

// The wheel never reacts, so it is kept out of sight.
void AddWheelButton(const Frame& frame) {
  Object& wheel = frame.Body().AddChild("Wheel", {456, 170}).SetActive(false);
  frame->buttonWinMoves =
      kit::RoundButton(wheel, "ui/gift", kit::Plum, {}).OnTap(*frame, &Behaviour::OnButtonWinMovesTaped);
  frame->textNextFreeSpin = kit::Label(wheel, TextId::NextFree, kit::Outlined(20), {0, -44}, {160, 28});
}

}  // namespace

Object& BuildContinuePanel(Object& parent) {
  const Frame frame(parent, {}, {552, 500});
  frame->textTitle = frame.Title();
  AddOffer(frame);
  AddPlayOnButton(frame);
  frame.Button(TextId::GiveUp, kit::Red, {0, -174}, {240, 56}).OnTap(&Behaviour::OnButtonEndGameTaped);
  kit::GemsCounter(frame, {510, 250});
  AddVideoOffer(frame);
  AddWarning(frame);
  AddWheelButton(frame);
  return frame.Root();
}
