#pragma once

#include <array>
#include <span>
#include <string_view>

// The game's texts, compiled from texts/languages/ into two constant grids. Row 0 of each names the columns; every
// other row is one text: its id in decimal, then its 27 languages. No cell is empty.

inline constexpr int kTextColumns = 28;

using TextRow = std::array<std::string_view, kTextColumns>;
using TextGrid = std::span<const TextRow>;

// The header row: "id", then the ISO 639-1 code of each column's language.
extern const TextRow kLanguageCodes;

// Ids 1 to 250, each in the row of its id. The rest are in LanguageString1.
extern const TextGrid kFirstTextGrid;
