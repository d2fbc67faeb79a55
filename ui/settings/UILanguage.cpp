/*
 * Shows and sets the language; languages count from 1 and toggles from 0, hence the shifts by one.
 */
#include "ui/settings/UILanguage.h"

void UILanguage::OnEnter() {
  UIBasePanel::OnEnter();
  toggles[Language::currentLanguage() - 1]->SetOn(true);
}

void UILanguage::OnToggleValueChanged() {
  for (int i = 0; i < Language::kCount; ++i) {
    if (!toggles[i]->IsOn()) continue;
    Language::SetCurrentLangugae(i + 1);
    Language::languageChangeAction->Raise();
  }
}
