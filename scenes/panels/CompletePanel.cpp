/*
 * Builds the panel for a completed level and hands its parts to UIComplete. The builders add their
 * widgets to the frame and store those that the behaviour needs in its fields, while buttons are
 * tied to its methods. The stars carry their own timed animation, with landing times derived from
 * the behaviour's seconds per star.
 */
#include "scenes/kit/Kit.h"
#include "scenes/panels/LevelPanelTemplates.h"
#include "scenes/panels/shop/PiggyBlock.h"
#include "scenes/promo/PromoViews.h"
#include "ui/level/UIComplete.h"

namespace {

using Frame = kit::Dialog<UIComplete>;

constexpr std::array<Vec2, UIComplete::kStars> kStarPlaces{{{-131, 126}, {0, 144}, {131, 126}}};
constexpr std::array kStarScales{0.7f, 1.0f, 0.7f};
constexpr std::array kStarTilts{12.0f, 0.0f, -12.0f};
constexpr float kStampSeconds = 0.22f;

// The star comes down on its socket just as its sound plays and the panel shakes.
Object& AddStar(Object& socket, float landing) {
  Object& won = socket.AddChild("Star");
  Object& star = kit::Icon(won, "ui/star", {}).GetObject();
  Object& burst = kit::StarBurst(won, {}, 130).SetActive(false);
  // Counted back from the landing, so `landing` must be at least 0.22 seconds. A star that lands
  // at 1 second starts at 0.78 and is fully opaque by 0.89, halfway down.
  const float start = landing - kStampSeconds;
  // The clip lasts until the landing, so its end is the moment to show the burst. The callback
  // holds a reference to the burst, which lives under the same object as the animator.
  won.Add<Animator>()
      .Add(Clip("stamp", landing)
               .Scale(star, {{start, 2.6f}, {landing, 1, Ease::InQuad}})
               .Rotation(star, {{start, -50}, {landing, 0, Ease::InQuad}})
               .Opacity(star, {{start, 0}, {start + kStampSeconds / 2, 1}})
               .AtEnd([&burst] { burst.SetActive(true); }))
      .Initial();
  return won;
}

void AddStars(const Frame& frame) {
  kit::Twinkles(kit::Stage(frame, {0, 136}, {432, 136}), {}, {400, 110});
  // The outer sockets are added before the middle one, but the index still sets the place and the
  // time: stars land from left to right.
  for (const int i : {0, 2, 1}) {
    Object& socket = kit::Icon(frame, "ui/star-socket", kStarPlaces[i]).GetObject();
    socket.SetLocalScale(kStarScales[i]).SetLocalRotation(kStarTilts[i]);
    frame->stars[i] = AddStar(socket, static_cast<float>(i + 1) * UIComplete::kSecondsAStar);
  }
}

void AddScores(const Frame& frame) {
  Object& well = kit::Well(frame, {0, 3}, {432, 102});
  kit::Label(well, TextId::YourScore, kit::Aligned(kit::Plain(29), TextAlign::Left), {-80, 21}, {226, 46});
  frame->textScore = kit::GoldLabel(well, {}, 44, {118, 22}, {156, 56}, TextAlign::Right);
  // The rule spans -193 to 193. Both captions start at its left edge, as -80 - 226 / 2 and -70 -
  // 246 / 2 both give -193; keep that when changing a width.
  kit::Rule(well, {0, -8}, 386);
  kit::Label(well, TextId::BestScore, kit::Aligned(kit::Plain(24), TextAlign::Left), {-70, -28}, {246, 36});
  frame->textScoreBest = kit::Label(well, {}, kit::Aligned(kit::Plain(27), TextAlign::Right), {128, -28}, {130, 36});
}

// Behaviour grows the holder to 0.8, at which the cross is as large as on other panels.
Object& AddCloseButton(const Frame& frame) {
  Object& cross = frame.CloseButton().OnTap(&UIComplete::OnButtonToMapTaped).GetObject();
  // The holder takes over the cross's place, which therefore has to be read before the cross is
  // moved to the holder's origin.
  Object& holder = frame.Body().AddChild("LateClose", cross.LocalPosition());
  // A scale of 1.25 within a holder at 0.8 comes out as 1.
  cross.SetParent(holder, Object::Keep::LocalPlacement).SetLocalPosition({}).SetLocalScale(1 / 0.8f);
  return holder;
}

}  // namespace

Object& BuildCompletePanel(Object& parent) {
  const Frame frame(parent, {}, {552, 530});
  // The frame is made without a title text, and the behaviour gets the label instead.
  frame->textLevel = frame.Title();
  Object& backdrop = frame.Backdrop();
  kit::Rays(backdrop, {0, 20}, 1300, kit::kGold.WithAlpha(0.45f));
  kit::Confetti(backdrop);
  kit::Mascot(frame, kit::Mood::Cheering, {-446, -160}, 0.9f);

  AddScores(frame);
  AddStars(frame);
  frame->piggyBankContent = BuildPiggyBlock(frame, {0, -93}, kStarPlaces);
  frame.Button(TextId::Share, kit::Blue, {-128, -177}, {178, 68}, "ui/icon-share")
      .OnTap(&UIComplete::OnButtonShareTaped);
  frame.Button(TextId::Continue, kit::Green, {96, -177}, {242, 68}).OnTap(&UIComplete::OnButtonContinueTaped);
  frame->objClose = AddCloseButton(frame);
  AddMoreGamesWidget(frame, {460, -44});
  return frame.Root();
}
