#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/HeadlessGame.h"
#include "engine/core/Object.h"
#include "texts/TextId.h"
#include "tools/playtest/Screens.h"
#include "ui/manager/UIPanelType.h"

// Plays the whole game through its screens, by the pointer. Any engine error fails the test.
class ScreenTest : public testing::Test {
 protected:
  // Long enough for a panel to open or close and for the mask to fade.
  static constexpr double kSettle = 0.4;

  // A save whose next level is `level`, with no stars waiting and no pop-up due but the daily reward, which needs the
  // stand-ins.
  static PrefMap AtLevel(int level, PrefMap more = {}) { return playtest::SaveAtLevel(level, std::move(more)); }

  // Runs the home screen's first frame. The host and the servers are silent unless asked for.
  void Start(PrefMap save = {}, bool standIns = false);
  // Starts, taps play, and runs until the chains have rolled in.
  void StartLevel(PrefMap save);
  void AwaitRollIn();
  // In a level: by never shooting, until the continue is on offer.
  void Lose() { ASSERT_TRUE(AwaitPanel("UIAddMovesAndBoosters", 600)); }
  // In a level: from the pause panel.
  void Quit();
  void TearDown() override;

  // These look in the top panel, or else in the scene, and throw when no such thing is shown.
  void Tap(TextId caption);
  static Object& Named(std::string_view buttonName);
  void TapNamed(std::string_view buttonName) { Tap(Named(buttonName)); }
  void Tap(const Object& object) { playtest::TapOn(*game, object); }
  bool Shows(std::string_view text) const { return playtest::Says(playtest::FrontObject(), text); }
  bool Shows(TextId text) const;

  // Opens a panel and lets it settle.
  void Open(UIPanelType panel);
  // The top panel's name; empty when none is open.
  static std::string Top() { return playtest::TopPanel(); }
  [[nodiscard]] bool AwaitPanel(std::string_view name, double limitSeconds = 10);
  int Played(std::string_view sound) const;
  static int Gems();
  static void SetGems(int gems);

  std::optional<HeadlessGame> game;
  bool developerKeys = true;  // for the games started from now on
};
