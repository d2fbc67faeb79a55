/*
 * Keeps the message in static fields, so it can be set before the panel exists. Show fills them
 * and opens the panel, whose entry copies them into its texts, picks the picture and schedules the
 * close.
 */
#include "ui/panels/UISuccessful.h"

#include <utility>

#include "foundation/AudioManager.h"
#include "foundation/text/MultiLanguage.h"
#include "ui/manager/UIManager.h"

namespace {

constexpr float kSecondsShown = 2;

}  // namespace

void UISuccessful::Show(UISuccessfullType kind, TextId heading, std::string body) {
  type = kind;
  title = MultiLanguage::GetLanguageStringById(heading);
  content = std::move(body);
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

std::string UISuccessful::YouHaveGot(int count, TextId item) {
  return MultiLanguage::GetLanguageStringById(TextId::YouHaveGot) + " " + std::to_string(count) + " " +
         MultiLanguage::GetLanguageStringById(item);
}

void UISuccessful::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  AudioManager::Instance()->PlayEffect("successful");
  CloseAfter(kSecondsShown);
  objEnterParticle->SetActive(false).SetActive(true);
}

void UISuccessful::RefreshContent() {
  textTitel->SetText(*title);
  textBottom->SetText(*content);
  // The kind's number is the index into ojbContents: Coins, 1, shows the second picture.
  ShowContent(static_cast<int>(*type));
}

void UISuccessful::ShowContent(int index) {
  for (int i = 0; i < std::ssize(ojbContents); ++i) {
    // An index beyond the list matches nothing, so all pictures are hidden.
    if (ojbContents[i]) ojbContents[i]->SetActive(i == index);
  }
}
