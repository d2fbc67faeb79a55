#pragma once

#include <map>
#include <vector>

#include "engine/core/BaseSingleton.h"
#include "engine/core/Ref.h"
#include "ui/manager/UIBasePanel.h"
#include "ui/manager/UIPanelType.h"

// The stack of open panels. It makes each kind once a scene, dims all behind the top one, and keeps the game frozen
// for as long as any is open.
class UIManager final : public BaseSingleton<UIManager> {
 public:
  // Does nothing to a kind that is open already, nor while the scene is being left.
  void OpenPanel(UIPanelType panelType);
  // Closes the top panel.
  void ClosePanel();
  // Closes that panel wherever it stands, if it is open.
  void ClosePanel(UIBasePanel& panel);
  // Closes and forgets every panel; due before each scene load.
  void CleanUp();

  // Empty until that kind has been opened in this scene.
  Ref<UIBasePanel> GetPanel(UIPanelType panelType) const;
  // Empty while no panel is open.
  Ref<UIBasePanel> TopPanel() const;
  bool IsOpen(const UIBasePanel& panel) const;
  // A panel is open and dims the screen.
  bool HasPanelShowing() const;

 private:
  UIBasePanel& GetOrCreatePanel(UIPanelType panelType);
  void ResumeTopPanel();

  std::map<UIPanelType, Ref<UIBasePanel>> panelDict;
  std::vector<Ref<UIBasePanel>> panelStack;  // the last is on top
};
