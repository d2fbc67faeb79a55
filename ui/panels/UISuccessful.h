#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RunStatic.h"
#include "engine/ui/Text.h"
#include "texts/TextId.h"
#include "ui/manager/UIBasePanel.h"
#include "ui/panels/UISuccessfullType.h"

// Confirms a purchase or a reward and closes by itself. It credits nothing.
class UISuccessful final : public UIBasePanel {
 public:
  // Read at each entry.
  static inline RunStatic<UISuccessfullType> type;
  static inline RunStatic<std::string> title;
  static inline RunStatic<std::string> content;

  // Sets the three and opens the panel.
  static void Show(UISuccessfullType kind, TextId heading, std::string body);
  // "You have got 3 Fireball", in the current language.
  static std::string YouHaveGot(int count, TextId item);

  void OnEnter() override;
  void RefreshContent() override;
  void ShowContent(int index);

  Ref<Text> textTitel;
  Ref<Text> textBottom;
  // By UISuccessfullType; empty for a kind that has no picture.
  std::vector<Ref<Object>> ojbContents;
  Ref<Object> objEnterParticle;
};
