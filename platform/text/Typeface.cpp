/*
 * Looks a language code up in a small constant table and answers with the Latin setting for a code
 * that is not listed. What it returns refers to constants, so it stays valid for the whole run.
 */
#include "platform/text/Typeface.h"

#include <utility>

namespace {

constexpr Typeface kLatin{"Dosis,Comfortaa,Noto Sans", 1, 1.15f, 0.36f};
constexpr Typeface kWide{"Comfortaa,Noto Sans", 0.88f, 1.15f, 0.33f};
constexpr Typeface kArabic{"Dosis,Noto Sans Arabic", 0.95f, 1.35f, 0.3f};

constexpr std::pair<std::string_view, Typeface> kTypefaces[] = {
    {"be", kWide},
    {"bg", kWide},
    {"el", kWide},
    {"ro", kWide},
    {"ru", kWide},
    {"sr", kWide},
    {"uk", kWide},
    {"vi", {kWide.families, kWide.scale, 1.25f, kWide.baselineDrop}},
    {"ar", kArabic},
    {"fa", kArabic},
    {"ur", kArabic},
    {"hi", {"Dosis,Noto Sans Devanagari", 0.98f, 1.3f, 0.33f}},
    {"th", {"Dosis,Noto Sans Thai", 0.98f, 1.35f, 0.33f}},
    {"ja", {"Dosis,Noto Sans CJK JP", 0.92f, 1.2f, 0.35f}},
    {"ko", {"Dosis,Noto Sans CJK KR", 0.92f, 1.2f, 0.35f}},
    {"zh", {"Dosis,Noto Sans CJK TC", 0.92f, 1.2f, 0.35f}},
};

}  // namespace

const Typeface& TypefaceFor(std::string_view language) {
  // Bound by reference, since a copy would leave the caller with a dangling one. The match is
  // exact: "zh" is found, "zh-TW" gets kLatin.
  for (const auto& [code, typeface] : kTypefaces) {
    if (code == language) return typeface;
  }
  return kLatin;
}

const Typeface& WideTypeface() { return kWide; }
