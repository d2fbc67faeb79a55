#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunStatic.h"
#include "texts/TextGrids.h"

// The player's language, as a column of the text grids.
class Language {
 public:
  static constexpr int kEnglish = 1;
  static constexpr int kCount = kTextColumns - 1;

  // Raised by whoever has changed the language, so that the texts on screen follow.
  static inline RunStatic<Event> languageChangeAction;

  // 1 to kCount.
  static int currentLanguage();
  // Stores it, and raises no event.
  static void SetCurrentLangugae(int cur);
  // Arabic, Urdu and Persian: what stands side by side is read from the right.
  static bool ReadsRightToLeft();

  // Takes up the stored choice.
  static void Init();
  // For the first start ever: chooses by the device's language.
  static void InitOnlyOnce();
  // Drops every listener.
  static void CleanUp() { languageChangeAction->Clear(); }
};
