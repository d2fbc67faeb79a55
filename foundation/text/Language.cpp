/*
 * Holds the current column for the run and passes its language code on to Text. Init and
 * InitOnlyOnce both end in Use, the one with the stored column, the other with one picked by the
 * device's language, which SetCurrentLangugae also stores.
 */
#include "foundation/text/Language.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/ports/SystemPort.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/Stored.h"

namespace {

constexpr char kLanguageKey[] = "lang";

// A device in any other language starts in English, even where the game has its texts.
constexpr std::string_view kChosenByDevice[] = {"es", "pt", "ar", "fr", "ja", "de", "ko", "zh", "ru", "tr", "vi", "uk"};

constexpr std::string_view kRightToLeft[] = {"ar", "ur", "fa"};

struct Choice {
  int column = Language::kEnglish;
};
RunStatic<Choice> choice;

void Use(int column) {
  // at() throws for a column outside the table, before choice or the stored value has changed.
  Text::defaultLanguage = std::string(kLanguageCodes.at(column));
  choice->column = column;
}

}  // namespace

int Language::currentLanguage() { return choice->column; }

void Language::SetCurrentLangugae(int cur) {
  Use(cur);
  Prefs::SetInt(kLanguageKey, cur);
}

bool Language::ReadsRightToLeft() { return std::ranges::count(kRightToLeft, kLanguageCodes.at(choice->column)) > 0; }

void Language::Init() { Use(stored::InRange(kLanguageKey, kEnglish, kCount)); }

void Language::InitOnlyOnce() {
  const std::string code = CurrentPorts().system.Language();
  if (std::ranges::count(kChosenByDevice, code) == 0) return SetCurrentLangugae(kEnglish);
  // The position of a code in kLanguageCodes is its column, so each code in kChosenByDevice must
  // also stand there; otherwise at() in Use would throw.
  SetCurrentLangugae(static_cast<int>(std::ranges::find(kLanguageCodes, code) - kLanguageCodes.begin()));
}
