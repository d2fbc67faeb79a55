/*
 * Assembles the level's interface from the separate builders. The bar, buttons, score, bird
 * counter, boosters and curtain go on one canvas, while the lesson overlay and the panels are
 * built under the root beside it. Positions count from the middle of the screen with y upward, so
 * kTop is the upper edge and -kTop the lower.
 */
#include "scenes/display/LevelDisplay.h"

#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "foundation/player/BoosterType.h"
#include "scenes/display/BirdCounter.h"
#include "scenes/display/BoosterButton.h"
#include "scenes/display/CanvasFlows.h"
#include "scenes/display/LessonOverlay.h"
#include "scenes/display/ScoreBar.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/PanelRoot.h"
#include "ui/level/GameUI.h"

namespace {

constexpr float kTop = kScreenSize.y / 2;
constexpr float kBarMiddle = kTop - 24;
constexpr float kBoosterPitch = 78;

void AddLevelButtons(Object& canvas) {
  auto& buttons = canvas.Add<GameUI>();
  buttons.textCurrentLevel = kit::Tag(canvas, {}, {-546, kBarMiddle + 1}, {164, 40});
  Button& pause = kit::RoundButton(canvas, "ui/icon-pause", kit::Blue, {604, kBarMiddle}, 40);
  pause.OnTap(buttons, &GameUI::OnButtonPauseTaped).GetObject().SetName("Pause");
  pause.size = {72, 60};  // a finger is wider than the picture
}

void AddBoosterTray(Object& canvas) {
  const Sprite picture("ui/booster-tray");
  // Raised by half its own height, the picture stands on the lower edge: one 100 high has its
  // middle 50 above it.
  kit::Icon(canvas, picture, {0, picture.Size().y / 2 - kTop});
  // A tap that just misses a booster should not fire a ball.
  Object& tray = canvas.AddChild("Boosters", {0, 40 - kTop});
  tray.Add<Control>(Vec2(kBoosterPitch * kBoosterCount, 80));
  for (int i = 0; i < kBoosterCount; ++i) {
    // The halving is in whole numbers, so an odd count is centred on the tray: three boosters
    // would stand at -78, 0 and 78. An even count would sit half a pitch to the left.
    BuildBoosterButton(tray, kBoosterTypes[i], {kBoosterPitch * static_cast<float>(i - kBoosterCount / 2), 0});
  }
}

}  // namespace

Text& BuildLevelDisplay(Object& root) {
  Object& canvas = Canvas::Make(root, "CanvasUI", {SortingLayer::Display});
  kit::Field(canvas, "ui/top-bar", {0, kTop - 30}, {kScreenSize.x, 60});
  AddLevelButtons(canvas);
  Text& score = BuildScoreBar(canvas, {-72, kBarMiddle});
  BuildBirdCounter(canvas, {490, kBarMiddle});
  AddBoosterTray(canvas);
  AddCanvasFlows(canvas);

  BuildLessonOverlay(root);
  BuildPanelRoot(root);
  return score;
}
