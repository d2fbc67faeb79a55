#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "texts/TextGrids.h"
#include "texts/TextId.h"

// The lookup of a text by its id, in the current language. As a component it keeps the Text on its object showing one
// id, from its first frame on and through every change of language.
class MultiLanguage final : public Component {
 public:
  static inline const TextGrid& langStrings = kFirstTextGrid;

  // Id 0 is the language's code. An id above 600 has no text; any other without a row throws std::out_of_range.
  static std::string_view GetLanguageStringFromArray(int id);
  // The same as a string, to build a longer text from.
  static std::string GetLanguageStringById(int id) { return std::string(GetLanguageStringFromArray(id)); }
  static std::string GetLanguageStringById(TextId id) { return GetLanguageStringById(static_cast<int>(id)); }

  explicit MultiLanguage(TextId textId) : id(textId) {}

  TextId id;

 private:
  void Start() override;
  void LanguageHasChanged();
};
