#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/HeadlessGame.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"

// Plays the real level scene on a straight path above the shooter (and a second one below it). Any engine error fails
// the test.
//
// A row of balls is written front first: r, b and y are colours, S a stone and F a burn ball, each perhaps followed by
// * (ice), ^ (bird), # (web), ! (key) or ? (lock).
class LevelTest : public testing::Test {
 protected:
  // `elements` override the level file's; `content` is added to the content file.
  struct Setup {
    std::string elements;
    std::string content;
    int level = 5;
    bool twoChains = false;
  };

  // Enters the level; no ball has come out yet.
  void Enter(std::string_view row, const Setup& setup);
  // Runs until the row stands still across the middle of the screen and the shooter is ready.
  void Start(std::string_view row, const Setup& setup);
  void Start(std::string_view row) { Start(row, {}); }
  void TearDown() override;

  static ControlOfPl& Controller() { return *ControlOfPl::Instance(); }
  static MainStart& Chain(int index = 0) { return *Controller().SetOfLines.at(index); }
  static std::string Row(int chain = 0);
  static int Score();
  static void SetSpeed(float speed);

  // Fires a ball of that colour, or else what is loaded, at a ball, and runs until it has touched something. With
  // the default `side` it goes in behind that ball.
  void Fire(char color, int ball, float side = -0.15f);
  void FireAndSettle(char color, int ball);
  void TapAt(Vec2 worldPoint);
  [[nodiscard]] bool AwaitPanel(std::string_view name, double limitSeconds = 15);
  // Rolls the chain into its hole, until the continue is on offer.
  void Lose();

  std::optional<HeadlessGame> game;
};
