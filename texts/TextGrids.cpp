/*
 * Defines the constant text grids from rows generated by the build.
 */
#include "texts/TextGrids.h"

#include "texts/LanguageString1.h"

namespace {

using namespace std::string_view_literals;

// Written by CompileTexts.cmake: kHeaderRow, kFirstRows and kSecondRows.
#include "TextRows.inc"

// An array given too few values fills up with empty views, so an empty last cell reveals the
// mismatch.
static_assert(!kHeaderRow.back().empty(), "kTextColumns counts more languages than the build compiles");

}  // namespace

constinit const TextRow kLanguageCodes = kHeaderRow;
constinit const TextGrid kFirstTextGrid = kFirstRows;
constinit const TextGrid LanguageString1::langStrings = kSecondRows;
