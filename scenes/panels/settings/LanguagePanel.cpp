/*
 * Builds the language dialog, a grid of cards with a flag and the language's own name, of which
 * one can be chosen. The cards are toggles joined by a group on their common parent, and a change
 * of a toggle is passed on to UILanguage.
 */
#include "scenes/kit/Kit.h"
#include "scenes/panels/settings/SettingsTemplates.h"
#include "ui/settings/UILanguage.h"

namespace {

// What each language calls itself, in the order of the text grids' columns.
constexpr std::array<const char*, Language::kCount> kOwnNames{
    "English",  "Español", "Português", "العربية",    "Français", "日本語",     "Deutsch", "한국어",    "हिन्दी",
    "繁體中文", "Русский", "Türkçe",    "Tiếng Việt", "اردو",     "Українська", "فارسی",   "ไทย",       "Српски",
    "Ελληνικά", "Română",  "Magyar",    "Čeština",    "Lietuvių", "Беларуская", "Polski",  "Български", "Italiano"};

constexpr int kColumns = 7;
constexpr float kTopRow = 160;
constexpr Vec2 kPitch{141, -113};
constexpr Vec2 kCardSize{136, 108};

// The last row, which is short, is centred too.
Vec2 PlaceOf(int index) {
  const int row = index / kColumns;
  // A full row has 7 cards from -423 to 423. With 27 languages the last row has 6, so index 21
  // lands at ((0 - 2.5) * 141, 160 - 3 * 113) = (-352.5, -179).
  const int inRow = std::min(kColumns, Language::kCount - row * kColumns);
  return Vec2(0, kTopRow) +
         kPitch * Vec2(static_cast<float>(index % kColumns) - static_cast<float>(inRow - 1) / 2, row);
}

Toggle& AddChoice(Object& list, int index) {
  // The names count from 0 but the codes and flags from 1, hence the added 1.
  const std::string_view code = kLanguageCodes[index + 1];
  Object& card = kit::Card(list, PlaceOf(index), kCardSize).SetName(code);
  // Added before the flag and the name, so that the gold lies behind them. The tick is its child
  // and appears with it.
  Object& chosen = kit::GoldCard(card, {}, kCardSize + 6.0f);
  kit::Icon(card, FlagSprite(index + 1), {0, 16});
  kit::Label(card, kOwnNames[index], kit::Plain(22), {0, -27}, {118, 34}).SetLanguage(code);
  kit::Icon(chosen, "ui/check", {54, 38}, 38);
  return card.Add<Toggle>(kCardSize, chosen, list.Get<ToggleGroup>());
}

}  // namespace

// An index outside the table throws, because of at().
Sprite FlagSprite(int language) { return "ui/flags/" + std::string(kLanguageCodes.at(language)); }

Object& BuildLanguagePanel(Object& parent) {
  const kit::Dialog<UILanguage> frame(parent, TextId::Languages, {1080, 560});
  frame.CloseButton();
  Object& list = frame.Body().AddChild("Languages");
  // The group must exist before the cards, which look it up on the list.
  list.Add<ToggleGroup>();
  for (int i = 0; i < Language::kCount; ++i) {
    frame->toggles[i] = AddChoice(list, i);
    frame->toggles[i]->onValueChanged = [&panel = *frame](bool) { panel.OnToggleValueChanged(); };
  }
  return frame.Root();
}
