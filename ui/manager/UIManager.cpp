#include "ui/manager/UIManager.h"

#include <algorithm>

#include "engine/core/DictionaryExtension.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "foundation/AudioManager.h"
#include "foundation/GameManager.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "ui/level/Guide.h"
#include "ui/manager/UIPanelViews.h"

namespace {

void FreezeGame() {
  GameManager::Instance()->canCoreGameRespond = false;
  if (const auto bonuses = BonuseCenter::Instance()) bonuses->PauseGame();
}

void UnfreezeGame() {
  GameManager::Instance()->canCoreGameRespond = true;
  // A lesson holds the chains until it is dismissed, also when a panel has come and gone over it.
  if (const auto lesson = Guide::Instance(); lesson && lesson->IsValid()) return;
  if (const auto bonuses = BonuseCenter::Instance()) bonuses->ResumeGame();
}

}  // namespace

void UIManager::OpenPanel(UIPanelType panelType) {
  // A panel asked for in a scene's last frame, such as a prompt that was due just as the player left, would go with
  // the scene and leave the next one frozen behind nothing.
  if (Scene::IsLeaving()) return;
  // One that opened in a scene loaded without clearing the stack went with that scene.
  std::erase_if(panelStack, [](Ref<UIBasePanel> open) { return !open; });

  UIBasePanel& panel = GetOrCreatePanel(panelType);
  FreezeGame();
  if (IsOpen(panel)) return;
  if (const auto top = TopPanel()) top->OnPause();

  UIPanelViews& root = *UIPanelViews::Instance();
  if (panelType == UIPanelType::UITips) {
    root.objMask->SetActive(false);
  } else {
    root.FadeMaskIn();
  }

  panel.Init();
  panelStack.emplace_back(panel);
  panel.OnEnter();
  // The entry may have opened or closed a panel itself.
  if (const auto top = TopPanel()) root.BringToFront(top->GetObject());
}

void UIManager::ClosePanel() {
  if (const auto top = TopPanel()) {
    ClosePanel(*top);
    return;
  }
  panelStack.clear();
  UIPanelViews::Instance()->FadeMaskOut();
  UnfreezeGame();
}

void UIManager::ClosePanel(UIBasePanel& panel) {
  const bool wasOnTop = TopPanel().Get() == &panel;
  if (std::erase(panelStack, Ref(panel)) == 0) return;
  panel.OnExit();
  panel.InactivePanel();

  if (panelStack.empty()) {
    ClosePanel();
  } else if (wasOnTop) {
    ResumeTopPanel();
  }
}

void UIManager::CleanUp() {
  panelDict.clear();
  while (!panelStack.empty()) ClosePanel();
}

Ref<UIBasePanel> UIManager::GetPanel(UIPanelType panelType) const {
  return DictionaryExtension::TryGet(panelDict, panelType);
}

Ref<UIBasePanel> UIManager::TopPanel() const { return panelStack.empty() ? nullptr : panelStack.back(); }

bool UIManager::IsOpen(const UIBasePanel& panel) const {
  return std::ranges::find(panelStack, &panel, &Ref<UIBasePanel>::Get) != panelStack.end();
}

bool UIManager::HasPanelShowing() const { return TopPanel() && UIPanelViews::Instance()->objMask->IsActive(); }

UIBasePanel& UIManager::GetOrCreatePanel(UIPanelType panelType) {
  if (panelType == UIPanelType::UIStore) AudioManager::Instance()->PlayEffect("coins_shop_open");
  if (const auto cached = GetPanel(panelType)) return *cached;

  const std::string_view name = PanelName(panelType);
  auto& panel = Instantiate(name, UIPanelViews::Instance()->GetObject()).SetName(name).Get<UIBasePanel>();
  panelDict[panelType] = panel;
  return panel;
}

void UIManager::ResumeTopPanel() {
  UIBasePanel& top = *TopPanel();
  top.OnResume();
  UIPanelViews& root = *UIPanelViews::Instance();
  root.objMask->SetActive(&top != GetPanel(UIPanelType::UITips).Get());
  root.BringToFront(top.GetObject());
}
