/*
 * Checks how panels stack: which one is on top, where the dimming mask lies, whether the game
 * underneath is frozen, and when the strip shows. The mask is a sibling of the panels and moves to
 * just behind the top one, except that a tip takes it away. Closing takes time, so tests run the
 * game for a while after a close and check separately when the game is released and when the mask
 * is hidden.
 */
#include <chrono>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/GameManager.h"
#include "tests/ui/ScreenTest.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanelViews.h"
#include "ui/panels/UITips.h"

namespace {

using enum UIPanelType;

class PanelStackTest : public ScreenTest {
 protected:
  void SetUp() override { Start(AtLevel(5)); }

  static Object& Mask() { return *UIPanelViews::Instance()->objMask; }
  static UIBasePanel& Panel(UIPanelType type) { return *UIManager::Instance().GetPanel(type); }
  static bool IsFrozen() { return !GameManager::Instance()->canCoreGameRespond; }
  static bool MaskIsJustBehind(UIPanelType type) {
    // The mask has to be the sibling directly before the panel, so that it covers everything
    // behind the panel and nothing of the panel itself.
    return Mask().IsActive() && Mask().SiblingIndex() + 1 == Panel(type).GetObject().SiblingIndex();
  }
  static bool StripIsIn() {
    const Object& strip = *Scene::Find("Strip");
    return strip.Opacity() > 0 && strip.Position().y > -5;
  }
};

TEST_F(PanelStackTest, TheMaskFollowsTheTopPanelAndTheGameStandsUntilTheLastHasClosed) {
  Open(UIPaused);
  Open(UIWinMovesWheel);
  // UIPaused is already open, so opening it again must neither raise it to the top nor play the
  // entry sound a third time.
  Open(UIPaused);
  EXPECT_EQ(Top(), "UIWinMovesWheel");
  EXPECT_EQ(Played("dailog_enter"), 2);
  EXPECT_TRUE(MaskIsJustBehind(UIWinMovesWheel));
  EXPECT_FLOAT_EQ(Mask().Get<Image>().color.a, 0.7f);

  TapNamed("Close");
  game->RunFor(kSettle);
  EXPECT_TRUE(MaskIsJustBehind(UIPaused));
  EXPECT_TRUE(IsFrozen());

  TapNamed("Close");
  ASSERT_TRUE(game->RunUntil([] { return !IsFrozen(); }));
  // The game is released before the mask has faded out, so for a while the two states differ.
  EXPECT_TRUE(Mask().IsActive());
  game->RunFor(kSettle);
  EXPECT_FALSE(Mask().IsActive());
}

TEST_F(PanelStackTest, APanelOpenedDuringTheFadeOutKeepsItsMaskAndTakesTapsAgain) {
  Open(UIPaused);
  TapNamed("Close");
  ASSERT_TRUE(game->RunUntil([] { return Top().empty(); }));
  Open(UIPaused);
  EXPECT_TRUE(MaskIsJustBehind(UIPaused));
  Tap(TextId::Share);
  EXPECT_EQ(game->host.Called("saveParam 1"), 1);
}

TEST_F(PanelStackTest, ATipDimsNothingAndItsTimerClosesOnlyItself) {
  Open(UIPaused);
  UITips::contentString = "A word";
  Open(UITips);
  EXPECT_TRUE(Shows("A word"));
  EXPECT_FALSE(Mask().IsActive());

  Open(UIWinMovesWheel);
  game->RunFor(2);
  EXPECT_FALSE(Panel(UITips).IsOpen());
  EXPECT_EQ(Top(), "UIWinMovesWheel");
  EXPECT_TRUE(MaskIsJustBehind(UIWinMovesWheel));

  // A late end of the closing animation, on a tip already closed, must not close the panel now on
  // top or play another exit sound.
  Panel(UITips).OnCloseAnimationFinshied();
  EXPECT_EQ(Top(), "UIWinMovesWheel");
  EXPECT_EQ(Played("dailog_exit"), 1);
}

TEST_F(PanelStackTest, APanelStillShieldsWhatItHidesWhileATipHasTakenTheMaskAway) {
  Open(UIWinMovesWheel);
  Open(UITips);
  // Taps where Play is, whatever lies over it. The scene stays the same, so the tap did not reach
  // the button although no mask covers it.
  Tap(*Scene::Find("Play"));
  EXPECT_EQ(Scene::Name(), "Menu");
}

TEST_F(PanelStackTest, ATimedCloseIsDroppedWithItsPanel) {
  Open(UITips);
  game->RunFor(1);
  UIManager::Instance().ClosePanel();
  Open(UITips);
  // The first tip's timer began a second before the second tip opened. A tip closes by itself
  // between 1.4 and 1.7 seconds after opening, so a timer left over from the first would have
  // closed the second by now.
  game->RunFor(1.4);
  EXPECT_EQ(Top(), "UITips");
  game->RunFor(0.3);
  EXPECT_FALSE(IsFrozen());
}

TEST_F(PanelStackTest, CleanUpClosesEveryPanelAndTheWatchdogHidesAStrayMask) {
  for (const UIPanelType panel : {UIPaused, UIWinMovesWheel, UITips}) Open(panel);
  UIManager::Instance().CleanUp();
  EXPECT_EQ(Played("dailog_exit"), 3);
  EXPECT_FALSE(IsFrozen());

  game->RunFor(kSettle);
  // No panel is open, so nothing else would hide the mask; it must be gone within 1.1 seconds.
  Mask().SetActive(true);
  game->RunFor(1.1);
  EXPECT_FALSE(Mask().IsActive());
}

TEST_F(PanelStackTest, TheStripComesWithAPanelAndGoesWithAnyThatCloses) {
  EXPECT_FALSE(StripIsIn());
  Open(UIPaused);
  Open(UIWinMovesWheel);
  EXPECT_TRUE(StripIsIn());
  TapNamed("Close");
  game->RunFor(2 * kSettle);
  // UIPaused is still open here, yet the close of the panel above it has sent the strip away.
  EXPECT_FALSE(StripIsIn());
}

TEST_F(PanelStackTest, TheStripIsNeverSeenAfterAPurchaseOrBeforeItsDate) {
  // Whatever is stored after a purchase but 0 counts as one.
  const std::pair<int, bool> cases[] = {{1, false}, {2, false}, {-1, false}, {0, true}};
  for (const auto& [noAds, beforeItsDate] : cases) {
    Start(AtLevel(5, {{"no_ads", noAds}}));
    // With 0 stored nothing has been bought, so only the date can keep the strip away; the clock
    // goes back before the panel opens.
    if (beforeItsDate) game->clock.Advance(-std::chrono::years(100));
    Open(UIPaused);
    EXPECT_FALSE(StripIsIn()) << noAds;
    TapNamed("Close");
    // Looks again and again for a second after the close, so that even a brief appearance is
    // caught.
    EXPECT_FALSE(game->RunUntil(StripIsIn, 1)) << noAds;
  }
}

}  // namespace
