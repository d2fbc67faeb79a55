/*
 * Drives the game's own adverts the way a player would: it taps objects by name, opens panels, and
 * then checks what reached the outside. Each test starts a game from saved preferences and waits
 * until the adverts it needs have loaded. The effects are read from three records: addresses
 * opened by the system, calls made to the host, and preferences, where taps are counted. Those
 * counts survive a restart and decide which advert comes next, so the order of taps within a test
 * matters.
 */
#include <gmock/gmock.h>

#include "app/HeadlessGame.h"
#include "crosspromo/AdManager.h"
#include "crosspromo/BigAd.h"
#include "crosspromo/views/IconAd.h"
#include "crosspromo/views/LeftAd.h"
#include "crosspromo/views/MoreAdContent.h"
#include "crosspromo/views/MoreAdCountTip.h"
#include "crosspromo/views/StartAd.h"
#include "crosspromo/views/UIBigAd.h"
#include "crosspromo/views/UIMoreGames.h"
#include "engine/core/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/services/Prefs.h"
#include "foundation/text/MultiLanguage.h"
#include "tests/support/TestRun.h"
#include "ui/manager/UIManager.h"
#include "ui/settings/UISetting.h"

namespace {

using testing::ElementsAre;

// The whole game with the stand-in advert server, whose games all have loaded after a few seconds.
class AdvertViews : public testing::Test {
 protected:
  static constexpr double kSettle = 0.5;

  void Start(int openLevels, PrefMap more = {}) {
    // Inserting leaves keys that are already there alone, so a test's own preferences win over
    // these defaults. With four open levels the star key is level_star_collected_3.
    more.insert({{"open_level_count", openLevels},
                 {"level_star_collected_" + std::to_string(openLevels - 1), 1},
                 {"new_piggy0", 1}});
    // Calling this again destroys the game before and starts a new one, so references into the old
    // game must not be kept.
    game.emplace(HeadlessOptions{.save = std::move(more)});
    game->RunFor(kSettle);
  }
  void TearDown() override {
    // There is no game if a test ended before starting one.
    if (game) {
      EXPECT_TRUE(HasErrors(*game, 0));
    }
  }
  void AwaitAllLoaded() {
    ASSERT_TRUE(game->RunUntil([] { return *AdManager::isMoreGamesLoaded; }, 20));
    game->RunFor(kSettle);
  }

  // Shown and in front.
  static Object& Find(std::string_view name) {
    const Ref<Object> found = Scene::Find(name);
    // GoogleTest reports the exception as a failure of the running test, so callers can use the
    // result without checking it.
    if (!found) throw std::runtime_error("nothing shown is named " + std::string(name));
    return *found;
  }
  static bool IsShown(std::string_view name) { return static_cast<bool>(Scene::Find(name)); }
  static bool IsStripIn() { return Find("Strip").Opacity() > 0; }
  static bool IsBadgeShown() { return Find("CountView").Find<MoreAdCountTip>()->objContent->IsActive(); }
  // The tap goes in through the screen, at the object's position, rather than by calling its
  // handler.
  void Tap(const Object& object) { game->Tap(Camera::WorldToScreen(object.Position())); }
  void TapNamed(std::string_view name) {
    Tap(Find(name));
    game->RunFor(kSettle);
  }
  static std::string Top() {
    const Ref<UIBasePanel> top = UIManager::Instance().TopPanel();
    return top ? top->GetObject().Name() : "";
  }
  void Open(UIPanelType panel) {
    UIManager::Instance().OpenPanel(panel);
    game->RunFor(kSettle);
  }
  int Opened(std::string_view address) const {
    return static_cast<int>(std::ranges::count(game->system.addresses, address));
  }
  int Sent(std::string_view statistic) const { return game->host.Called("sendStatistics " + std::string(statistic)); }

  // Empty until Start, because the saved preferences have to be known when the game is built.
  std::optional<HeadlessGame> game;
};

TEST_F(AdvertViews, TheStartScreenPictureComesOnceARunAndItsCrossPutsItAway) {
  Start(2);
  const StartAd& start = *StartAd::Instance();
  ASSERT_TRUE(start.IsShow());
  EXPECT_EQ(start.rawImage->sprite, BigAd::Instance().spriteBigAd[0]);
  TapNamed("CloseAdvert");
  EXPECT_FALSE(start.IsShow());
  EXPECT_THAT(game->system.addresses, testing::IsEmpty());

  // Loading the menu again stays within the same run, so the picture must not return; only the
  // restart below makes it due again.
  UIManager::Instance().CleanUp();
  Scene::Load("Menu");
  game->RunFor(kSettle);
  EXPECT_FALSE(StartAd::Instance()->IsShow()) << "once a run";

  game->Restart();
  game->RunFor(kSettle);
  ASSERT_TRUE(StartAd::Instance()->IsShow());
  const std::string shown = BigAd::Instance().listMarketUrl[BigAd::Instance().showIndex];
  TapNamed("StartAdvert");
  EXPECT_EQ(Opened(shown), 1);
  EXPECT_EQ(Sent("_ad_start_taped"), 1);
  // Taps are counted in the preferences under the advert's address itself. Other tests write to
  // that key to pretend that taps have happened.
  EXPECT_EQ(Prefs::GetInt(shown), 1);
  EXPECT_FALSE(StartAd::Instance()->IsShow());
}

TEST_F(AdvertViews, NoAdvertIsTriedAfterAPurchase) {
  Start(5, {{"no_ads", 1}});
  AwaitAllLoaded();
  EXPECT_FALSE(StartAd::Instance()->IsShow());
  // Still being allowed to show shows that the purchase stopped the attempt itself, not just the
  // picture.
  EXPECT_TRUE(StartAd::CanShowAd()) << "never tried";
  Open(UIPanelType::UISetting);
  EXPECT_FALSE(IsStripIn());
}

TEST_F(AdvertViews, TheIconRowShowsTheLeastTappedGamesAndMarksTheNewOnes) {
  Start(1);
  ASSERT_TRUE(game->RunUntil([] { return AdManager::Instance()->adLoadedMarketURL.size() == 11; }));
  game->RunFor(2);
  Open(UIPanelType::UISetting);
  EXPECT_TRUE(IsStripIn());
  const IconAd& row = *Find("Strip").Find<IconAd>();
  ASSERT_TRUE(row.objContent->IsActiveInHierarchy());
  // A copy, because the first address is needed again after the restart has built a new list.
  const std::vector<std::string> urls = AdManager::Instance()->adLoadedMarketURL;
  ASSERT_EQ(urls.size(), 11u);
  EXPECT_EQ(row.imageAds[4]->sprite, AdManager::Instance()->listAppIconSprite[4]);

  Tap(row.imageAds[0]->GetObject());
  EXPECT_EQ(Opened(urls[0]), 1);
  EXPECT_EQ(Sent("_ad_icon_taped"), 1);
  EXPECT_EQ(AdManager::GetIconAdTapTimes(urls[0]), 1);
  // Only the tapped game loses its mark; its neighbour stays marked as new.
  EXPECT_FALSE(row.objTips[0]->IsActive());
  EXPECT_TRUE(row.objTips[1]->IsActive());

  // The next run's list puts it last.
  game->Restart();
  game->Step();
  ASSERT_TRUE(game->RunUntil([] { return AdManager::Instance()->adLoadedMarketURL.size() == 11; }));
  game->RunFor(1);
  // One tap against none for the other ten moves the game from first to last.
  EXPECT_EQ(AdManager::Instance()->adLoadedMarketURL.back(), urls[0]);
}

TEST_F(AdvertViews, TheSidePictureBesideThePausePanelIsTheLeastTapped) {
  Start(3);
  ASSERT_TRUE(game->RunUntil([] { return AdManager::Instance()->isLeftLoaded; }));
  const std::vector<std::string> urls = AdManager::Instance()->leftAdUrl;
  ASSERT_EQ(urls.size(), 3u);
  // Three pretended taps take the first picture out of the running, so the second, with none, is
  // the one expected.
  Prefs::SetInt(urls[0], 3);
  Open(UIPanelType::UIPaused);
  const LeftAd& side = *Find("SideAdvertView").Find<LeftAd>();
  EXPECT_EQ(side.leftAdImage->sprite, AdManager::Instance()->leftAdSprite[1]);
  EXPECT_TRUE(side.objTips->IsActive());
  TapNamed("SideAdvert");
  EXPECT_EQ(Opened(urls[1]), 1);
  EXPECT_EQ(Sent("_ad_left_taped"), 1);
  EXPECT_FALSE(side.objTips->IsActive());

  UIManager::Instance().ClosePanel();
  Open(UIPanelType::UIPaused);
  // The counts are now 3, 1 and 0, which makes the third picture the least tapped.
  EXPECT_EQ(side.adIndex, 2);
  UIManager::Instance().ClosePanel();
  // The purchase is stored while the panel is closed, and the next opening has to respect it.
  Prefs::SetInt("no_ads", 1);
  Open(UIPanelType::UIPaused);
  EXPECT_FALSE(side.leftAd->IsActive());
}

TEST_F(AdvertViews, TheSettingsExitShowsTheBigPictureAsTheExitDialogOnceThreeLevelsAreOpen) {
  // With two open levels the exit asks the host with saveParam 2; with three it opens the big
  // picture instead. The second pass replaces the first game, and the rest of the test goes on in
  // that second one.
  for (const int levels : {2, 3}) {
    Start(levels);
    ASSERT_TRUE(game->RunUntil([] { return BigAd::Instance().hasBigAdLoaded; }));
    Open(UIPanelType::UISetting);
    UIManager::Instance().TopPanel()->GetObject().Get<UISetting>().OnButtonExitTadped();
    game->RunFor(kSettle);
    EXPECT_EQ(game->host.Called("saveParam 2"), levels == 2 ? 1 : 0);
  }
  ASSERT_EQ(Top(), "UIBigAd");
  // This reference is used again after the panel has been closed and reopened, so it relies on the
  // panel's object outliving a close.
  const UIBigAd& panel = *UIManager::Instance().TopPanel()->GetObject().Find<UIBigAd>();
  EXPECT_TRUE(panel.objWithButtons->IsActive());
  EXPECT_FALSE(panel.objFull->IsActive());
  EXPECT_EQ(panel.imageAd->sprite, BigAd::Instance().spriteBigAd[0]);

  TapNamed("Cancel");
  EXPECT_EQ(Top(), "UISetting");
  // The host's message opens it again in the layout of the last show test.
  game->SendHostMessage("NotifyShowOurBigAd");
  game->RunFor(kSettle);
  ASSERT_EQ(Top(), "UIBigAd");
  EXPECT_TRUE(panel.objWithButtons->IsActive());
  game->PressKey(Key::Escape);
  // A single step instead of the usual settling time, since the panel must be gone immediately.
  game->Step();
  EXPECT_EQ(Top(), "UISetting") << "at once, with no close clip";

  UIBigAd::TryToShow(true);
  game->RunFor(kSettle);
  // The index is wrapped onto three pictures, so 4 would pick entry 1.
  const std::string shown = BigAd::Instance().listMarketUrl[BigAd::Instance().showIndex % 3];
  TapNamed("AdPicture");
  EXPECT_EQ(Opened(shown), 1);
  EXPECT_EQ(Sent("_ad_big_taped"), 1);
  // Tapping the picture opens its address but leaves the dialog up, so the player can still choose
  // to exit.
  EXPECT_EQ(Top(), "UIBigAd");
  TapNamed("Exit");
  EXPECT_TRUE(game->QuitRequested());
}

TEST_F(AdvertViews, AsAPlainAdvertTheBigPictureShowsOnEveryThirdTry) {
  Start(3);
  ASSERT_TRUE(game->RunUntil([] { return BigAd::Instance().hasBigAdLoaded; }));
  std::vector<bool> shown;
  for (int attempt = 0; attempt < 6; ++attempt) {
    shown.push_back(UIBigAd::TryToShow(false));
    // Clears the panel that a successful try has opened, so that each try starts with none on
    // screen.
    UIManager::Instance().CleanUp();
  }
  EXPECT_THAT(shown, ElementsAre(false, false, true, false, false, true));
  // Opened directly, the panel takes the layout of the last try, which asked for the plain advert:
  // the full picture without the dialog's buttons.
  Open(UIPanelType::UIBigAd);
  const UIBigAd& panel = *UIManager::Instance().TopPanel()->GetObject().Find<UIBigAd>();
  EXPECT_TRUE(panel.objFull->IsActive() && !panel.objWithButtons->IsActive());
  EXPECT_FALSE(IsStripIn()) << "the strip keeps away from the picture";
  TapNamed("Close");
  EXPECT_EQ(Top(), "");

  Prefs::SetInt("HaveBoughtGold", 1);
  // Having bought gold holds back even the exit dialog, which is otherwise not subject to the
  // count of three.
  EXPECT_FALSE(UIBigAd::TryToShow(true));
}

TEST_F(AdvertViews, TheMoreGamesButtonLeadsToThePanelUntilEveryGameHasBeenTapped) {
  Start(4);
  EXPECT_FALSE(IsShown("MoreGames"));
  AwaitAllLoaded();
  ASSERT_TRUE(IsShown("MoreGames"));
  EXPECT_TRUE(IsBadgeShown());
  EXPECT_EQ(Find("CountView").FindInChildren<Text>()->GetText(), "5");

  TapNamed("MoreGames");
  ASSERT_EQ(Top(), "UIMoreGames");
  const UIMoreGames& panel = *UIManager::Instance().TopPanel()->GetObject().Find<UIMoreGames>();
  EXPECT_EQ(panel.count->GetText(), "5");
  for (const Ref<Object>& mark : panel.mark) EXPECT_TRUE(mark->IsActive());
  EXPECT_EQ(panel.iconImage[0]->sprite, AdManager::GetMoreMarketSprite(0));
  game->RunFor(0.25);
  // The first button pulses by growing wider while it gets flatter, so x and y must lie on
  // opposite sides of 1.
  const Vec2 pulsing = panel.downloadButton[0]->LocalScale();
  EXPECT_GT(pulsing.x, 1.01f);
  EXPECT_LT(pulsing.y, 0.99f);

  for (int entry = 0; entry < 5; ++entry) {
    Tap(*panel.downloadButton[entry]);
    game->RunFor(0.25);
    EXPECT_EQ(Opened(AdManager::GetMoreMarketUrl(entry)), 1);
    // Each first tap takes one game off the count: 4 after entry 0, down to 0 after entry 4.
    EXPECT_EQ(*AdManager::moreGameCount, 4 - entry);
    EXPECT_FALSE(panel.mark[entry]->IsActive());
    // The pulse moves on to the next untapped game: button 0 is back at full size, button 1 swings
    // around 0.7, and button 2 rests at exactly 0.7.
    if (entry == 0) {
      EXPECT_EQ(panel.downloadButton[0]->LocalScale(), Vec2(1, 1));
      EXPECT_GT(panel.downloadButton[1]->LocalScale().x, 0.71f);
      EXPECT_EQ(panel.downloadButton[2]->LocalScale(), Vec2(0.7f, 0.7f));
    }
  }
  EXPECT_EQ(Sent("_ad_more_taped"), 0) << "the panel sends none";
  EXPECT_FALSE(panel.count->GetObject().Parent()->IsActive());
  TapNamed("Close");
  EXPECT_FALSE(IsBadgeShown());
  // With no untapped game left, the button opens no panel and calls the host instead. The count of
  // one below also proves that the first tap on it made no such call.
  TapNamed("MoreGames");
  EXPECT_EQ(Top(), "");
  EXPECT_EQ(game->host.Called("saveParam 7"), 1);
}

TEST_F(AdvertViews, WithoutTheBigPicturesTheHostsMessageOpensTheMoreGamesPanel) {
  // This saved text yields no big pictures, so the host's message has to fall back to the other
  // panel.
  Start(4, {{"big_ad_string", "nothing to show"}});
  AwaitAllLoaded();
  game->SendHostMessage("NotifyShowOurBigAd");
  game->RunFor(kSettle);
  EXPECT_EQ(Top(), "UIMoreGames");
}

TEST_F(AdvertViews, TheWidgetTwinsStandBesideTheEndOfALevel) {
  Start(4);
  AwaitAllLoaded();
  Open(UIPanelType::UIComplete);
  const MoreAdContent& grid = *Find("MoreGamesWidget").Find<MoreAdContent>();
  EXPECT_EQ(grid.count->GetText(), "5");
  Tap(*grid.downloadButton[2]);
  EXPECT_EQ(Opened(AdManager::GetMoreMarketUrl(2)), 1);
  // Unlike the panel, the widget does report its taps.
  EXPECT_EQ(Sent("_ad_more_taped"), 1);
  EXPECT_EQ(grid.count->GetText(), "4");
  UIManager::Instance().CleanUp();

  Open(UIPanelType::UIFailed);
  ASSERT_TRUE(IsShown("BigAdWidget"));
  // The widget shares the picture with the exit dialog but must not offer its exit button.
  EXPECT_FALSE(IsShown("Exit"));
  const std::string shown = BigAd::Instance().listMarketUrl[BigAd::Instance().showIndex % 3];
  TapNamed("AdPicture");
  EXPECT_EQ(Opened(shown), 1);
  EXPECT_EQ(Sent("_ad_big_taped"), 1);
  // The green tag below the picture looks like its button, and is one.
  TapNamed("PlayFree");
  EXPECT_EQ(Sent("_ad_big_taped"), 2);
}

}  // namespace
