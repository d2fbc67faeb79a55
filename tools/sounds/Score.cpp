/*
 * Holds the music as constant tables: players, one-bar accompaniment patterns, and sections that
 * join chords, a pattern and up to two tunes. Nothing is parsed here; the chords and tunes stay
 * text in the form ReadChords and ReadTune take, so a bar that does not add up shows only when
 * they are read. Score hands out the sections in playing order.
 */
#include "tools/sounds/Score.h"

namespace sounds {
namespace {

// The last number is the ring: the marimba sounds 0.45 seconds past the written length, while the
// flute's -0.04 stops it just short, leaving a small gap before the next note.
constexpr Player kMarimba{Marimba, 1.15, 0.15, 0.45};
constexpr Player kCelesta{Celesta, 0.7, 0.25, 1.3};
constexpr Player kFlute{Flute, 0.4, 0.15, -0.04};
constexpr Player kLeadClarinet{Clarinet, 0.5, -0.15, -0.12};
constexpr Player kClarinet{Clarinet, 0.24, -0.4, -0.03};
constexpr Player kHorn{Horn, 0.26, -0.35, -0.03};

// clang-format off
//                            harp        bass        drum        block       shaker      strings
constexpr Groove kWaking     {"02343212", "0.......", "........", "........", "..3...3.", 0.7};
// Bass and drum fall on eighths 0 and 4, and harp and shaker fill 2, 3, 6 and 7 between them.
constexpr Groove kStrolling  {"..23..42", "0...2...", "6...4...", "........", "..53..53", 0.4};
constexpr Groove kSkipping   {"0.23.243", "0..02...", "7...5..3", "..5...5.", "42634263", 0.7};
constexpr Groove kTiptoeing  {"..2...1.", "0...2..1", "5.......", "..6..46.", "...3...4", 0};
constexpr Groove kSoaring    {"02345432", "0.....2.", "6....3..", "........", "3.4.3.42", 1.2};
constexpr Groove kDreaming   {"0.2.4...", "0.......", "........", "........", "........", 0.9};

// Eight bars, as long as kTheme, since both sections that use one use the other; Am:4 and D:4
// share a bar.
constexpr std::string_view kThemeChords = "G | C | G | D | Em | C | Am:4 D:4 | G |";
// The space that ends the first piece matters: without it the bar line and the next note would
// join into one word, "|E5", which ReadBars would not take for a bar line.
constexpr std::string_view kTheme =
    "D5 G5 G5 A5 B5:2 G5:2 | E5 G5 C6 B5 A5:2 G5:2 | D5 G5 G5 A5 B5 D6:2 B5 | A5:3 F#5 D5:2 -:2 | "
    "E5 G5 B5 A5 G5:2 E5:2 | C5 E5 A5 G5 E5:2 C5:2 | E5 A5:2 G5 F#5 D5 E5 F#5 | G5:4 -:4 |";

// In each section the chords and the tunes cover the same number of bars, four in the first and
// last and eight in the others. The first has no counter-melody, so that Line keeps its defaults,
// a null instrument and an empty tune.
constexpr Section kSections[] = {
    // Morning: the harp alone, and a hint of the theme.
    {"G | C | Em | Am:4 D:4 |", kWaking,
     {kCelesta, "-:4 D5 G5 B5:2 | G5:4 -:4 | -:4 E5 G5 B5:2 | C6:4 A5:4 |"}},

    // The theme.
    {kThemeChords, kStrolling,
     {kMarimba, kTheme},
     {kClarinet, "-:8 | -:8 | -:8 | -:3 A3 D4 E4 F#4:2 | G4:6 -:2 | -:8 | -:8 | -:2 D4 E4 G4 E4 D4:2 |"}},

    // The flute answers, and takes it somewhere else.
    {"G | C | Bm | Em | C | G:4 Em:4 | A:4 D:4 | G |", kSkipping,
     {kFlute, "D5 G5 G5 A5 B5:2 G5:2 | E5 G5 C6 B5 A5:2 G5:2 | D5 F#5 F#5 A5 B5 D6:2 B5 | G5:3 A5 B5:2 -:2 | "
              "C6 B5 A5 G5 E5:2 G5:2 | B5 A5 G5 D5 E5:2 G5:2 | E5 G5 A5:2 F#5 D5 A5 F#5 | G5:6 -:2 |"},
     {kClarinet, "B3:4 D4:4 | E4:4 C4:2 E4:2 | F#4:4 D4:4 | E4:2 - B3 E4 F#4 G4:2 | "
                 "E4:4 C4:4 | D4:4 B3:4 | C#4:4 D4:2 C4:2 | B3:2 D4 E4 G4:2 F#4:2 |"}},

    // Mischief, in the minor.
    {"Em | Am | D | G | C | Am | B | Em:4 D:4 |", kTiptoeing,
     {kLeadClarinet, "E4 - G4 - B4 A4 G4 - | A4 - C5 - E5:2 -:2 | D4 - F#4 - A4 G4 F#4 - | G4 - B4 - D5:2 -:2 | "
                     "E5 D5 C5 - G4 - E4:2 | C5 B4 A4 - E4 - A4:2 | B4 - F#4 - D#4 F#4 A4:2 | G4:2 E4:2 F#4:2 A4:2 |"},
     {kMarimba, "-:8 | -:5 A5 C6 A5 | -:8 | -:5 G5 B5 G5 | -:8 | -:6 C5 E5 | D#5:2 -:6 | -:4 D5 F#5 A5 F#5 |"}},

    // Flight: long lines, and a chord from outside the key.
    {"Em | C | G | D | Em | F | C | D |", kSoaring,
     {kFlute, "B5:4 G5:2 E5:2 | G5:3 A5 G5:2 E5:2 | D5:3 E5 G5:2 B5:2 | A5:6 -:2 | "
              "B5:4 E6:2 D6:2 | C6:3 A5 F5:2 A5:2 | G5:3 E5 G5:2 C6:2 | A5:6 -:2 |"},
     {kHorn, "G4:8 | E4:4 C4:4 | B3:4 D4:4 | F#4:2 E4:2 D4:2 F#4:2 | G4:8 | A4:4 F4:4 | E4:4 G4:4 | F#4:4 E4:2 D4:2 |"}},

    // A rest for the ear.
    {"C | D | Bm | Em | Am | G | F | D |", kDreaming,
     {kCelesta, "E5 G5 B5:4 G5:2 | F#5 A5 D6:4 -:2 | D5 F#5 B5:4 A5:2 | G5:2 F#5 G5 E5:4 | "
                "C5 E5 A5:4 C6:2 | B5:2 A5 G5 D5:4 | C5 F5 A5:2 C6:2 A5:2 | A5:2 F#5:2 D5:4 |"},
     {kClarinet, "-:8 | -:4 A4 F#4 D4:2 | -:8 | -:4 B4 G4 E4:2 | -:8 | -:4 B4 G4 D4:2 | F4:8 | F#4:4 A4:4 |"}},

    // The theme comes home with the whole band.
    {kThemeChords, kSkipping,
     {kMarimba, kTheme},
     {kHorn, "G4:4 D4:2 B3:2 | C4:4 E4:4 | D4:4 G4:4 | F#4:2 - A3 D4 E4 F#4:2 | "
             "G4:4 B4:2 G4:2 | E4:4 G4:4 | C4:4 A3:2 C4:2 | B3:2 D4 E4 G4 E4 D4:2 |"}},

    // Evening, which turns into morning.
    {"C | G | Am | D |", kStrolling,
     {kFlute, "E5 G5 C6 B5 A5:2 G5:2 | D5:6 -:2 | C5 E5 A5 G5 E5:4 | F#5:4 -:4 |"},
     {kClarinet, "E4:8 | -:2 B3 D4 G4:4 | E4:4 C4:4 | D4:4 -:4 |"}},
};
// clang-format on

}  // namespace

// The span points into a constant array that lives as long as the program, so it may be kept.
std::span<const Section> Score() { return kSections; }

}  // namespace sounds
