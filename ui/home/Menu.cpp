#include "ui/home/Menu.h"

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/AudioManager.h"
#include "foundation/GameManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/level/ABTest.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/level/LevelFile.h"
#include "foundation/player/DailyLoginMode.h"
#include "foundation/player/PiggyBankModel.h"
#include "foundation/text/Language.h"
#include "foundation/text/MultiLanguage.h"
#include "ui/home/Navigation.h"
#include "ui/manager/UIManager.h"
#include "ui/panels/UITips.h"
#include "ui/rewards/LevelChestItem.h"

namespace {

void ReportTestGroupOnce() {
  if (ABTest::HasTestInit(ABTest::kLevel1Scale)) return;
  ABTest::SetTestInit(ABTest::kLevel1Scale);
  SystemPorting::OnEvent(ABTest::GetTestParam(ABTest::kLevel1Scale) == 1 ? "level1_scale_1" : "level1_scale_1_2");
}

// A level that cannot be read is no reason for the home screen to fail, nor to speak: the level says why when it is
// played.
void ParseOfferedLevel() {
  auto& levels = LevelDataManager::Instance();
  try {
    levels.TryParseLevelData(levels.CurrentLevel());
  } catch (const LevelFileError&) {
  }
}

// The screen is always wider than high, so the picture is made to cover its width.
void MatchingAnimatorToCamera(Object& picture) {
  const float visibleWidth = Camera::ScreenToWorld(kScreenSize).x - Camera::ScreenToWorld({}).x;
  const float width =
      picture.Get<SpriteRenderer>().sprite.Size().x / kCanvasUnitsPerWorldUnit * picture.ToWorld().xAxis.x;
  picture.SetLocalScale(picture.LocalScale() * (visibleWidth / width));
  picture.SetPosition(Camera::ScreenToWorld(kScreenSize / 2.0f));
}

}  // namespace

void Menu::Awake() { GameManager::Create(); }

void Menu::Start() {
  MatchingAnimatorToCamera(*objBackground);
  // The level's caption is written here, not by a text element, so it follows a new language itself.
  Listen(*Language::languageChangeAction, [this] { RefreshContent(); });
}

void Menu::Update() {
  if (Input::DeveloperKeyDown(Key::S)) FlyFreeStars();
  if (Input::DeveloperKeyDown(Key::W)) {
    auto& levels = LevelDataManager::Instance();
    levels.SetOpenLevelsCount(levels.OpenLevelsCount() + 1);
    Arrive();
  }
}

void Menu::OnButtonPlayTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  TryGotoLevelScene();
}

void Menu::OnButtonMenuTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UISetting);
}

void Menu::Arrive() {
  RefreshContent();
  CreditAllStars();

  auto& levels = LevelDataManager::Instance();
  // The level on offer is current before anything is offered, so that a chest due at it is the one that opens.
  levels.SetCurrentLevel(levels.OpenLevelsCount());
  const int lastWon = levels.OpenLevelsCount() - 1;
  if (levels.IsStarCollected(lastWon) || IsStarChestFull()) {
    DoNextAction();
  } else {
    FlyStarsOf(lastWon);
  }

  SystemPorting::SetCurrentLevel(levels.CurrentLevel());
  ParseOfferedLevel();
  ReportTestGroupOnce();
}

void Menu::RefreshContent() { textLevel->SetText(LevelCaption(LevelDataManager::Instance().OpenLevelsCount())); }

void Menu::DoNextAction() {
  auto& daily = DailyLoginMode::Instance();
  auto& piggy = PiggyBankModel::Instance();
  if (daily.CanPopUp()) {
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
    daily.SavePopUpTime();
  } else if (piggy.GetStatus() == PiggyStatus::NewPiggy) {
    piggy.SetNewReaded();
    UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
  } else if (*nextAction == LevelNextAction::PopUpPlayPanel) {
    // A chest is due only while its level is the next one, so going straight on would lose it.
    if (LevelChestItem::IsChestDue()) {
      LevelChestItem::OpenChest();
    } else {
      TryGotoLevelScene();
    }
  }
}

void Menu::TryGotoLevelScene() {
  if (!RequireALife()) return;
  if (LevelDataManager::Instance().OpenLevelsCount() < LevelDataManager::levelIndexMax) {
    LoadLevelScene();
  } else {
    UITips::contentString = MultiLanguage::GetLanguageStringById(TextId::MoreLevelsSoon);
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
  }
}
