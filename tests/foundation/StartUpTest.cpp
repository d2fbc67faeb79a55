/*
 * Starts the services on new, used and damaged saves and checks the state they come up with, then
 * how texts follow the language. Tests that need special options call Install and Boot themselves,
 * since whatever the start reads must be in place before Boot. Text 0 holds the code of the
 * current language, which makes it a handy probe for the column in use.
 */
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/GameManager.h"
#include "foundation/level/ABTest.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/DailyLoginMode.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/LivesModel.h"
#include "foundation/player/PiggyBankModel.h"
#include "foundation/player/StarChestModel.h"
#include "foundation/text/Language.h"
#include "foundation/text/MultiLanguage.h"
#include "foundation/time/TimeManager.h"
#include "tests/foundation/ServicesTest.h"

namespace {

using StartUpTest = ServicesTest;
using LanguageTest = ServicesTest;

TEST_F(StartUpTest, TheFirstStartSetsUpTheSaveAndTheSecondKeepsIt) {
  Start();
  PrefMap expected{{"has_run", 1200},    {"gold_count", 0},  {"gems_count", 0}, {"version", 1},
                   {"cash_count", "10"}, {"start_times", 1}, {"lang", 1}};
  for (int booster = 0; booster < 7; ++booster) expected["booster_count_Boost" + std::to_string(booster)] = 3;
  // The whole save is compared, so a key added to the first start has to be added here too.
  EXPECT_EQ(run->Saved(), expected);

  DataManager::Instance().ChangeGemsCount(40);
  LevelDataManager::Instance().SetOpenLevelsCount(12);
  // A saved language wins over the device's: lang stays 1 after the restart.
  run->system.language = "de";
  Restart();
  // A second Create within one run must not count as a start, so start_times is 2 and not 3, and
  // the adverts are started once.
  GameManager::Create();  // as the next scene would
  expected["start_times"] = 2;
  expected["gems_count"] = 40;
  expected["open_level_count"] = 12;
  EXPECT_EQ(run->Saved(), expected);
  // The newest open level becomes the current one at the start.
  EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 12);
  EXPECT_EQ(frontend->advertStarts, 1);
}

TEST_F(StartUpTest, DeveloperKeysWorkOnlyWhenAskedFor) {
  for (const bool developerKeys : {false, true}) {
    // Each round gets its own save, with values that the keys would visibly change: gems go to
    // 1000, has_run disappears and the date moves on by one day of 86400 seconds.
    Install({.run = {.developerKeys = developerKeys}, .save = {{"has_run", 1200}, {"gems_count", 7}}});
    Boot();
    const DateTime before = TimeManager::Instance()->dateTime;
    for (const Key key : {Key::A, Key::D, Key::F10}) run->PressKey(key);
    EXPECT_EQ(Saved("gems_count"), PrefValue(developerKeys ? 1000 : 7));
    EXPECT_EQ(Saved("has_run").has_value(), !developerKeys);
    EXPECT_EQ(TimeManager::Instance()->dateTime.SecondsSince(before), developerKeys ? 86400 : 0);
  }
}

TEST_F(StartUpTest, DamagedValuesReadAsTheirDefaults) {
  for (const PrefValue& damage :
       {PrefValue(-7), PrefValue(1 << 20), PrefValue("soon"), PrefValue("-5"), PrefValue("9223372036854775807")}) {
    SCOPED_TRACE(testing::PrintToString(damage));
    // These stay intact so that the save counts as a used one; a first start would write some of
    // the keys afresh.
    PrefMap save{{"has_run", 1200}, {"start_times", 3}, {"open_level_count", 20}};
    for (const char* key : {"lang", "max_lives", "lives_last_used_time", "lives_unlimited_end_time", "piggy_Index",
                            "piggy_gems", "daily_login_bonus_index", "daily_bonus_time", "daily_bonus_popup",
                            "star_chest_star_count", "star_chest_index", "LevelStar3", "test_paramx"}) {
      save[key] = damage;
    }
    Install({.save = save});
    // Has to stand between the two calls: Install sets the server to offline, and Boot waits for
    // its answer.
    ServeTime("2024-03-01 12:00:00");
    Boot();

    EXPECT_EQ(MultiLanguage::GetLanguageStringById(0), "en");
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
    EXPECT_EQ(LivesModel::Instance().GetUnlimitedLeftTime(), 0);
    EXPECT_EQ(PiggyBankModel::Instance().GetStatus(), PiggyStatus::NewPiggy);
    EXPECT_EQ(DailyLoginMode::Instance().BonusIndex(), 0);
    EXPECT_TRUE(DailyLoginMode::Instance().CanPopUp());
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 0);
    EXPECT_EQ(StarChestModel::Instance().GetItemType(0), GameItem::Gems);
    EXPECT_EQ(LevelDataManager::Instance().GetLevelStarCount(3), 0);
    // The damaged group is drawn anew, and the clock at noon, an even second, gives 1.
    EXPECT_EQ(ABTest::GetTestParam("x"), 1);
  }
}

TEST_F(LanguageTest, TheFirstStartFollowsSomeDeviceLanguages) {
  // Only some codes have a column that a first start will pick. The match is on the whole code, so
  // zh gives 10 while zh-Hans falls back to English, as do the other codes here and an empty one.
  const std::pair<const char*, int> cases[] = {{"de", 7}, {"zh", 10}, {"uk", 15}, {"zh-Hans", 1},
                                               {"th", 1}, {"nl", 1},  {"id", 1},  {"", 1}};
  for (const auto& [device, column] : cases) {
    Install({.language = device});
    Boot();
    EXPECT_EQ(Saved("lang"), PrefValue(column)) << device;
    EXPECT_EQ(Language::currentLanguage(), column);
  }
}

TEST_F(LanguageTest, TheLookupSpansBothGrids) {
  // With start_times present this is no first start, so the saved German column 7 is kept.
  Start({{"start_times", 1}, {"lang", 7}});
  EXPECT_EQ(MultiLanguage::GetLanguageStringById(0), "de");
  EXPECT_EQ(*Text::defaultLanguage, "de");
  // Id 250 is the last row of the first grid; the higher ids below are served by the second.
  EXPECT_EQ(MultiLanguage::GetLanguageStringById(250), kFirstTextGrid.back()[7]);
  Language::SetCurrentLangugae(Language::kEnglish);
  EXPECT_EQ(MultiLanguage::GetLanguageStringById(444), "Colorful ball");
  EXPECT_NE(MultiLanguage::GetLanguageStringById(470), "");
  // Ids have a gap: 470 still has a text, 471 and 600 throw, and 601 is valid again but empty in
  // English.
  EXPECT_EQ(MultiLanguage::GetLanguageStringById(601), "");
  for (const int id : {-1, 471, 600}) EXPECT_THROW(MultiLanguage::GetLanguageStringById(id), std::out_of_range);
}

TEST_F(LanguageTest, ALabelFollowsTheChangeEvent) {
  Start();
  Object& label = Scene::Root().AddChild("Label");
  const Text& text = label.Add<Text>(TextStyle{}, Vec2(100, 30));
  label.Add<MultiLanguage>(TextId{0});
  // One frame lets the new component fill in its text before the language changes.
  run->Step();
  Language::SetCurrentLangugae(3);
  // Setting the language alone leaves labels as they are; they are rewritten when the event is
  // raised, so both steps are needed.
  EXPECT_EQ(text.GetText(), "en");
  Language::languageChangeAction->Raise();
  EXPECT_EQ(text.GetText(), "pt");
}

}  // namespace
