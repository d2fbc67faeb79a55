/*
 * Checks the two text grids as one table, with a row for each id and a column for each language.
 * Row hides where the first grid ends and Text finds the column by language code, so the tests can
 * speak of ids and codes alone. The first test guards the sizes and order that both helpers rely
 * on; the others look at the words themselves: known cells, spare rows, copied columns and
 * scripts.
 */
#include "texts/TextGrids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "texts/LanguageString1.h"

namespace {

constexpr int kLastIdOfFirstGrid = 250;
constexpr int kLastId = 470;

const TextRow& Row(int id) {
  // Row 0 of each grid is its header, so id 250 is row 250 of the first grid and id 251 is row 1
  // of the second.
  return id <= kLastIdOfFirstGrid ? kFirstTextGrid[id] : LanguageString1::langStrings[id - kLastIdOfFirstGrid];
}

std::string_view Text(int id, std::string_view code) {
  // The position of a code in kLanguageCodes is also its column in every row.
  return Row(id).at(std::ranges::find(kLanguageCodes, code) - kLanguageCodes.begin());
}

// People's names and the spare rows may read the same in any language.
bool IsProse(int id) { return !(id >= 120 && id <= 180) && !(id >= 350 && id <= 359) && !(id >= 451 && id <= 455); }

// Whole UTF-8 characters sort like their code points, so the text needs no decoding.
bool HasCharacterIn(std::string_view text, std::string_view first, std::string_view last) {
  // `first` and `last` must have the same length in bytes. Stepping by single bytes does no harm:
  // a piece that starts inside a character begins with a byte from 80 to BF, which sorts below the
  // lead byte of either bound.
  for (size_t at = 0; at < text.size(); ++at) {
    const std::string_view character = text.substr(at, first.size());
    if (character >= first && character <= last) return true;
  }
  return false;
}

TEST(TextGridsTest, HoldEachIdInItsRowUnderTheHeader) {
  // One header and 250 texts here, one header and 220 texts below. These are assertions because
  // Row would otherwise index past the end.
  ASSERT_EQ(kFirstTextGrid.size(), 251u);
  ASSERT_EQ(LanguageString1::langStrings.size(), 221u);

  // Saves store a column, so this order must never change.
  const TextRow header{"id", "en", "es", "pt", "ar", "fr", "ja", "de", "ko", "hi", "zh", "ru", "tr", "vi",
                       "ur", "uk", "fa", "th", "sr", "el", "ro", "hu", "cs", "lt", "be", "pl", "bg", "it"};
  EXPECT_EQ(kLanguageCodes, header);
  EXPECT_EQ(kFirstTextGrid[0], header);
  EXPECT_EQ(LanguageString1::langStrings[0], header);
  for (int id = 1; id <= kLastId; ++id) EXPECT_EQ(Row(id)[0], std::to_string(id));
}

// The cells include both sides of the seam between the grids, ids 250 and 251, and the last column
// of the last row.
TEST(TextGridsTest, HoldKnownTextsInTheirCells) {
  const struct {
    int id;
    const char* code;
    const char* text;
  } cells[] = {
      {1, "de", "Spiel spielen"},   {3, "zh", "語言"},
      {59, "en", "Level"},          {250, "en", "Watch an ad for double points"},
      {251, "en", "Watch Ad"},      {251, "sr", "Ватцх Ад"},
      {444, "ar", "الكرة الملونة"}, {461, "de", "Weitere Ebenen folgen in Kürze!"},
      {470, "it", "Totale"},
  };
  for (const auto& [id, code, text] : cells) EXPECT_EQ(Text(id, code), text) << code << ' ' << id;
}

TEST(TextGridsTest, SpareRowsFollowTheirPattern) {
  const std::set<std::string_view> sayTest{"en", "es", "cs", "pl", "it", "th", "sr",
                                           "el", "ro", "hu", "lt", "be", "bg"};
  constexpr int kCoins = 408;
  constexpr int kUsingJoker = 439;
  // Column 0 holds the ids, so it is skipped.
  for (const std::string_view code : std::span(kLanguageCodes).subspan(1)) {
    SCOPED_TRACE(code);
    // After a number, "coins" loses its ending in Russian and Ukrainian.
    EXPECT_EQ(Text(350, code).starts_with(Text(kCoins, code)), !sayTest.contains(code));
    for (int id = 351; id <= 359; ++id) EXPECT_EQ(Text(id, code), Text(350, code));
    // Rows 451 to 455 hold a placeholder in English and Spanish, and repeat row 439 in the other
    // languages.
    const std::string_view spare = code == "en" || code == "es" ? "####" : Text(kUsingJoker, code);
    for (int id = 451; id <= 455; ++id) EXPECT_EQ(Text(id, code), spare);
  }
}

TEST(TextGridsTest, QuitWarningIsNotAboutSmoking) {
  // Words for smoking, or for tobacco, that a translation of "quit" can slip into.
  const std::pair<const char*, const char*> smoking[] = {{"ar", "التدخين"}, {"ru", "курить"}, {"vi", "thuốc"},
                                                         {"uk", "палити"},  {"lt", "rūkyti"}, {"be", "паліць"}};
  for (const auto& [code, word] : smoking) EXPECT_EQ(Text(289, code).find(word), std::string_view::npos) << code;
}

TEST(TextGridsTest, NoLanguageIsCopiedFromAnother) {
  // Close relatives share many single words, and every language borrows a few from English.
  constexpr int kMostSharedWithEnglish = 20;
  // Counts of equal texts between two columns; a pair fails only above its limit.
  constexpr int kMostSharedWithOthers = 80;
  for (int a = 1; a < kTextColumns; ++a) {
    for (int b = a + 1; b < kTextColumns; ++b) {
      int shared = 0;
      for (int id = 1; id <= kLastId; ++id) shared += IsProse(id) && Row(id)[a] == Row(id)[b];
      // b is greater than a, so English, column 1, can only turn up as a.
      EXPECT_LE(shared, a == 1 ? kMostSharedWithEnglish : kMostSharedWithOthers)
          << kLanguageCodes[a] << " and " << kLanguageCodes[b];
    }
  }
}

// One character of the script is enough for a text to pass, so Latin names and digits may stand
// beside it. The Japanese range runs from kana through the Chinese characters, while the Chinese
// one leaves kana out.
TEST(TextGridsTest, LanguagesAreWrittenInTheirOwnScript) {
  const struct {
    std::set<std::string_view> codes;
    const char* first;
    const char* last;
  } scripts[] = {
      {{"el"}, "\u0370", "\u03ff"},
      {{"ru", "uk", "sr", "be", "bg"}, "\u0400", "\u04ff"},
      {{"ar", "ur", "fa"}, "\u0600", "\u06ff"},
      {{"hi"}, "\u0900", "\u097f"},
      {{"th"}, "\u0e00", "\u0e7f"},
      {{"ja"}, "\u3040", "\u9fff"},
      {{"zh"}, "\u4e00", "\u9fff"},
      {{"ko"}, "\uac00", "\ud7af"},
  };
  // Only a text that is exactly one of these may do without the script.
  const std::set<std::string_view> loanWords{"OK", "Fireball"};
  for (const auto& [codes, first, last] : scripts) {
    for (const std::string_view code : codes) {
      for (int id = 1; id <= kLastId; ++id) {
        const std::string_view text = Text(id, code);
        EXPECT_TRUE(HasCharacterIn(text, first, last) || loanWords.contains(text)) << code << ' ' << id << ": " << text;
      }
    }
  }
}

}  // namespace
