/*
 * Drives the daily reward panel through a running game and checks what is paid, how the days are
 * drawn and when the panel closes. ArriveOnStep stores the step in the save, waits for the network
 * time and loads the home screen again, where the panel opens by itself. From there Week turns the
 * per-day objects of the panel into a short string, and payments are counted from the calls that
 * the host has recorded. The last test skips that arrival and expects no offer and no payment.
 */
#include <algorithm>

#include "foundation/player/DailyLoginMode.h"
#include "foundation/time/TimeManager.h"
#include "tests/ui/ScreenTest.h"
#include "texts/TextGrids.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/UIDailyLogin.h"

namespace {

class DailyReward : public ScreenTest {
 protected:
  static UIDailyLogin& Panel() {
    return UIManager::Instance().GetPanel(UIPanelType::UIDailyLogin)->GetObject().Get<UIDailyLogin>();
  }

  // A letter a day: claimed, due, or covered.
  static std::string Week() {
    std::string week;
    // The three checks are independent, so a day with two marks lengthens the string and a day
    // with none shortens it; either alone makes a comparison with seven letters fail.
    for (int day = 0; day < UIDailyLogin::kDays; ++day) {
      if (Panel().objHaveClaim[day]->IsActive()) week += 'c';
      if (Panel().objCurrent[day]->IsActive()) week += 'D';
      if (Panel().objMasks[day]->IsActive()) week += '-';
    }
    return week;
  }

  // The home screen offers the reward on an arrival at which the network time is known.
  void ArriveOnStep(int step, PrefMap more = {}) {
    more.insert({"daily_login_bonus_index", step});
    Start(AtLevel(8, std::move(more)), true);
    ASSERT_TRUE(game->RunUntil([] { return DailyLoginMode::Instance().IsValid(); }));
    Scene::Load("Menu");
    ASSERT_TRUE(AwaitPanel("UIDailyLogin"));
  }

  int Rewards() const {
    // Counts by prefix, whatever the booster, so a claim that pays two boosters counts as two.
    return static_cast<int>(
        std::ranges::count_if(game->host.calls, [](const std::string& call) { return call.starts_with("onReward"); }));
  }
};

TEST_F(DailyReward, AClaimPaysOnceSaysSoAndClosesByItself) {
  ArriveOnStep(0);
  EXPECT_EQ(Week(), "D------");
  EXPECT_TRUE(Shows(TextId::ClaimPrize));
  const Object& claim = Panel().buttonClaim->GetObject();
  Tap(claim);
  Tap(claim);
  EXPECT_EQ(Top(), "UISuccessful");
  EXPECT_TRUE(Shows(TextId::Congratulations) && Shows("You have got 1 Fireball"));
  EXPECT_EQ(Week(), "c------");
  EXPECT_TRUE(Panel().textNext->GetText().starts_with("Next reward in "));
  // Two closes follow each other without a tap: first the message, which uncovers the login panel,
  // then the login panel itself.
  EXPECT_TRUE(AwaitPanel("UIDailyLogin", 2.1));
  EXPECT_TRUE(AwaitPanel("", 1));

  TapNamed("Daily");
  ASSERT_TRUE(AwaitPanel("UIDailyLogin", 1));
  EXPECT_FALSE(Panel().buttonClaim->interactable);
  // Calls the handler directly, past the disabled button, so the handler itself has to refuse a
  // second claim on the same day.
  Panel().OnButtonClaimTaped();
  EXPECT_EQ(Week(), "c------");
  EXPECT_EQ(Rewards(), 1);
  EXPECT_EQ(game->host.Called("onReward tool5 1"), 1);
}

TEST_F(DailyReward, TheSeventhDayPaysTwoBoostersAndTheWeekBeginsAgainAtMidnight) {
  // Steps count from 0, so 6 is the seventh day, with six claimed days before it.
  ArriveOnStep(6);
  EXPECT_EQ(Week(), "ccccccD");
  Tap(TextId::Claim);
  Tap(TextId::Claim);
  EXPECT_EQ(Top(), "UIDailyLogin");
  EXPECT_EQ(Week(), "-------");
  EXPECT_EQ(game->host.Called("onReward tool4 1"), 1);
  EXPECT_EQ(game->host.Called("onReward tool3 1"), 1);

  // Closed by hand and opened again, it is rid of the claim's timed close.
  TapNamed("Close");
  ASSERT_TRUE(AwaitPanel("", 1));
  TapNamed("Daily");
  const std::string countdown = Panel().textNext->GetText();
  game->RunFor(3);
  ASSERT_EQ(Top(), "UIDailyLogin");
  EXPECT_NE(Panel().textNext->GetText(), countdown);

  // The panel stays open while the date moves on, so it has to notice the new day by itself within
  // 1.1 seconds.
  TimeManager::Instance()->dateTime = TimeManager::Instance()->dateTime.AddSeconds(DateTime::kSecondsPerDay);
  game->RunFor(1.1);
  EXPECT_EQ(Week(), "D------");
  Tap(TextId::Claim);
  // Two rewards for the seventh day and one for the first make three.
  EXPECT_EQ(Rewards(), 3);
}

TEST_F(DailyReward, EachDaysWordComesBeforeItsNumberInTheReadingDirection) {
  for (const auto& [language, fromTheRight] : {std::pair{"en", false}, {"ar", true}, {"fa", true}}) {
    SCOPED_TRACE(language);
    // The save holds the language as its position in kLanguageCodes, so the code is looked up
    // there first.
    const int column = static_cast<int>(std::ranges::find(kLanguageCodes, language) - kLanguageCodes.begin());
    ArriveOnStep(0, {{"lang", column}, {"start_times", 1}});
    for (const Ref<Text> number : Panel().textDays) EXPECT_EQ(number->GetObject().LocalPosition().x < 0, fromTheRight);
  }
}

TEST_F(DailyReward, WithoutTheNetworkTimeNothingIsOffered) {
  Start(AtLevel(8));
  EXPECT_FALSE(playtest::ButtonNamed("Daily"));
  // With no button to tap, the panel is opened directly to show that a claim is refused there too.
  Open(UIPanelType::UIDailyLogin);
  Tap(TextId::Claim);
  EXPECT_EQ(Rewards(), 0);
  EXPECT_EQ(DailyLoginMode::Instance().BonusIndex(), 0);
}

}  // namespace
