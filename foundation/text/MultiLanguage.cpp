/*
 * Looks a text up by choosing one of two grids by id, then the row, then the column of the current
 * language. The component writes that text into its Text at the start and again whenever the
 * language event is raised.
 */
#include "foundation/text/MultiLanguage.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/text/Language.h"
#include "texts/LanguageString1.h"

namespace {

constexpr int kLastOfFirstGrid = 250;
constexpr int kLastOfSecondGrid = 600;  // not all of its ids are in use

}  // namespace

std::string_view MultiLanguage::GetLanguageStringFromArray(int id) {
  if (id > kLastOfSecondGrid) return {};
  const bool inFirst = id <= kLastOfFirstGrid;
  const TextGrid grid = inFirst ? langStrings : LanguageString1::langStrings;
  // Id 250 is row 250 of the first grid, and 251 is row 1 of the second.
  const int row = inFirst ? id : id - kLastOfFirstGrid;
  if (row < 0 || row >= std::ssize(grid)) throw std::out_of_range("there is no text " + std::to_string(id));
  return grid[row][Language::currentLanguage()];
}

void MultiLanguage::Start() {
  LanguageHasChanged();
  Listen(*Language::languageChangeAction, [this] { LanguageHasChanged(); });
}

void MultiLanguage::LanguageHasChanged() {
  GetObject().Get<Text>().SetText(GetLanguageStringFromArray(static_cast<int>(id)));
}
