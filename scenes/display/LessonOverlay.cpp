#include "scenes/display/LessonOverlay.h"

#include <algorithm>

#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "ui/level/Guide.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr Color kShade = kBlack.WithAlpha(0.6f);
// Over the balls and the shooter that a lesson lifts above the shade.
constexpr Sorting kOverLiftedThings{SortingLayer::Top, 1000};
// The size of the shooter's collider: whichever tap ends the lesson on swapping also swaps.
constexpr Vec2 kTargetSize{100, 100};
constexpr float kBubbleLeftOfItsPlace = 340;
constexpr float kBubbleAboveCharacter = 240;
constexpr Vec2 kBubbleSize{420, 150};
// The level's top bar, and a gap under it.
constexpr float kBarHeight = 60;
constexpr float kBubbleBelowBar = 12;

// Draws the bubble from its lesson's place toward the character, so that the words leave the target free, and keeps
// it clear of the score bar.
class BubbleNearCharacter final : public Component {
  void OnEnable() override {
    const Guide& guide = *Guide::Instance();
    const float place = guide.transformBubble->LocalPosition().y;
    const float highest = kScreenSize.y / 2 - kBarHeight - kBubbleBelowBar - kBubbleSize.y / 2;
    const float y = std::min(guide.transformCharacter->LocalPosition().y + kBubbleAboveCharacter, highest);
    GetObject().SetLocalPosition({-kBubbleLeftOfItsPlace, y - place});
  }
};

Object& AddArrow(Object& overlay) {
  Object& place = overlay.AddChild("Arrow");
  place.Add<Canvas>(kOverLiftedThings);
  kit::Bob(kit::Icon(place, "ui/arrow", {0, -26}).GetObject(), 18);
  return place;
}

Object& AddTarget(Object& overlay, Guide& guide) {
  Button& button = kit::Hotspot(overlay, {}, kTargetSize).OnTap(guide, &Guide::Hide);
  button.round = true;
  kit::Glow(button.GetObject(), {}, 220, kit::kGold.WithAlpha(0.7f));
  kit::Pulse(kit::Icon(button.GetObject(), "ui/booster-glow", {}, 104).GetObject());
  return button.GetObject();
}

}  // namespace

void BuildLessonOverlay(Object& root) {
  auto& guide = Canvas::Make(root, "Guide", {SortingLayer::Guide}).Add<Guide>();
  Object& overlay = guide.GetObject().AddChild("Overlay");
  overlay.Add<Image>("ui/white", kScreenSize).color = kShade;
  overlay.Add<Control>(kScreenSize);

  guide.transformButtonHide = AddTarget(overlay, guide);
  guide.transformCharacter = overlay.AddChild("Character");
  kit::Mascot(*guide.transformCharacter, kit::Mood::Talking, {}, 0.9f);
  guide.transformBubble = overlay.AddChild("Bubble");
  guide.textContent = kit::Bubble(*guide.transformBubble, {}, {}, kBubbleSize);
  kit::Holder(*guide.textContent).Add<BubbleNearCharacter>();
  kit::PopIn(kit::Holder(*guide.textContent), kFadeSeconds / 2);
  guide.transformArrow = AddArrow(overlay);

  guide.animator = overlay.Add<Animator>();
  guide.animator->Add(Clip("Show", kFadeSeconds).Opacity(overlay, {{0, 0}, {kFadeSeconds, 1}})).Initial();
  guide.animator->Add(Clip("Hide", kFadeSeconds).Opacity(overlay, {{0, 1}, {kFadeSeconds, 0}})).OnTrigger("Hide");
}
