/*
 * Tests the settings panel and the panels reached from it: language, help, rating, sharing and
 * exit. Each test opens the settings by tapping, changes something, and looks for the effect in
 * the widgets, the models, the sound count or the host's calls. The language tests also look
 * behind the settings, at panels opened afterwards and at a restarted game.
 */
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/text/Language.h"
#include "foundation/text/MultiLanguage.h"
#include "tests/ui/ScreenTest.h"
#include "ui/home/Navigation.h"
#include "ui/manager/UIManager.h"
#include "ui/settings/UISetting.h"

namespace {

class Settings : public ScreenTest {
 protected:
  UISetting& OpenSettings() {
    TapNamed("Settings");
    game->RunFor(kSettle);
    return playtest::FrontObject().Get<UISetting>();
  }
};

TEST_F(Settings, EachFlagChangesTheLanguageAtOnceAndTheLastIsKept) {
  Start();
  // The reference is read while the language panel lies on top, which shows that the settings
  // underneath change too.
  const UISetting& settings = OpenSettings();
  Tap(TextId::Language);
  ASSERT_TRUE(AwaitPanel("UILanguage", 1));
  // Starts at 1 because column 0 of kLanguageCodes holds the heading "id", not a language.
  for (int language = 1; language <= Language::kCount; ++language) {
    const std::string code(kLanguageCodes[language]);
    SCOPED_TRACE(code);
    TapNamed(code);
    ASSERT_EQ(Language::currentLanguage(), language);
    EXPECT_TRUE(Shows(TextId::Languages));
    EXPECT_EQ(settings.textTitle->GetText(), MultiLanguage::GetLanguageStringById(TextId::Option));
    EXPECT_EQ(settings.languageImage->sprite.Data().name, "ui/flags/" + code);
  }
  TapNamed("Close");
  EXPECT_TRUE(AwaitPanel("UISetting", 1));

  // The last flag tapped was number kCount, so after the restart that language must be current and
  // its toggle, "it", must be on.
  game->Restart();
  game->Step();
  Open(UIPanelType::UILanguage);
  EXPECT_EQ(Language::currentLanguage(), Language::kCount);
  EXPECT_TRUE(playtest::ButtonNamed("it")->GetObject().Get<Toggle>().IsOn());
}

TEST_F(Settings, ANewLanguageReachesTheScreenBehindAndEveryPanelShownLater) {
  Start();
  // The store is shown once before the change and help is not, so the loop at the end covers both
  // a panel seen earlier and one that is new.
  Open(UIPanelType::UIStore);
  TapNamed("Close");
  game->RunFor(1);  // the mask fades out
  OpenSettings();
  Tap(TextId::Language);
  ASSERT_TRUE(AwaitPanel("UILanguage", 1));
  TapNamed("ja");
  const std::string play = MultiLanguage::GetLanguageStringById(TextId::Play);
  // If the Japanese caption were the same as the English one, finding it on the home screen would
  // prove nothing.
  ASSERT_NE(play, "Play");
  const Object& home = *Scene::Root().FindChild("Canvas");
  EXPECT_TRUE(playtest::Says(home, play));
  // The captions the code writes: the level under the play button and the level chest's goal.
  for (const int level : {1, 10}) EXPECT_TRUE(playtest::Says(home, LevelCaption(level))) << LevelCaption(level);

  // Two panels are open here, the languages on top of the settings.
  for (int panel = 0; panel < 2; ++panel) UIManager::Instance().ClosePanel();
  game->RunFor(kSettle);
  for (const auto& [panel, title] :
       {std::pair{UIPanelType::UIStore, TextId::Store}, {UIPanelType::UIHelp, TextId::Help}}) {
    Open(panel);
    EXPECT_TRUE(Shows(title)) << MultiLanguage::GetLanguageStringById(title);
    UIManager::Instance().ClosePanel();
  }
}

TEST_F(Settings, TheSwitchesShowTheirStateAndSwitchingSoundOffIsSilent) {
  Start();
  const UISetting& settings = OpenSettings();
  const int clicks = Played("button_taped");
  TapNamed("Sound");
  // The tap that turns the sound off makes no click itself. Music is then tapped in silence, and
  // the tap that turns the sound on again is heard, hence clicks + 1 below.
  EXPECT_EQ(Played("button_taped"), clicks);
  EXPECT_TRUE(settings.soundOff->IsActive() && !settings.soundOn->IsActive() && settings.musicOn->IsActive());
  TapNamed("Music");
  TapNamed("Sound");
  EXPECT_EQ(Played("button_taped"), clicks + 1);
  EXPECT_TRUE(settings.soundOn->IsActive() && settings.musicOff->IsActive() && !settings.musicOn->IsActive());
  EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
}

TEST_F(Settings, HelpAndRatingCloseBackOntoTheSettings) {
  Start();
  OpenSettings();
  for (const auto& [button, panel] : {std::pair{TextId::Help, "UIHelp"}, {TextId::RateUs, "UIRateUs"}}) {
    Tap(button);
    ASSERT_TRUE(AwaitPanel(panel, 1));
    TapNamed("Close");
    ASSERT_TRUE(AwaitPanel("UISetting", 1));
  }
  Tap(TextId::Share);
  EXPECT_EQ(game->host.Called("saveParam 1"), 1);
}

TEST_F(Settings, ExitAsksFirstOnceALevelHasBeenWon) {
  // At level 1 nothing has been won, so the game quits at once and the host gets no call. At level
  // 2 the host gets one call instead and the game keeps running.
  for (const int level : {1, 2}) {
    Start(AtLevel(level));
    OpenSettings();
    Tap(TextId::Exit);
    EXPECT_EQ(game->QuitRequested(), level == 1);
    EXPECT_EQ(game->host.Called("saveParam 2"), level - 1);
  }
}

}  // namespace
