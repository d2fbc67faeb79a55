/*
 * Counts the answers to the rating prompt and tells after which levels the prompt is due, all from
 * stored values.
 */
#include "foundation/player/ItemRateModel.h"

#include <algorithm>

#include "foundation/Stored.h"

namespace {

constexpr char kGoodKey[] = "rate_good";
constexpr char kBadKey[] = "rate_bad";
constexpr char kPromptedKey[] = "rate_has_popup";  // followed by the level

}  // namespace

int ItemRateModel::GetUserGoodTimes() const { return stored::Count(kGoodKey); }

int ItemRateModel::GetUserBadTimes() const { return stored::Count(kBadKey); }

void ItemRateModel::GoodTaped() {
  stored::ChangeCount(kGoodKey, 1);
  actionChange->Raise();
}

void ItemRateModel::BadTaped() {
  stored::ChangeCount(kBadKey, 1);
  actionChange->Raise();
}

bool ItemRateModel::ShouldRateUIPopUp(int level) {
  // Level 8 is never due, as it is not in popUplevels. Level 7 is due on every call until
  // SetRateUIHasPopUp(7) has stored its mark.
  if (std::ranges::count(popUplevels, level) == 0 || stored::Flag(stored::Key(kPromptedKey, level))) return false;
  actionChange->Raise();
  return true;
}

void ItemRateModel::SetRateUIHasPopUp(int level) { stored::SetFlag(stored::Key(kPromptedKey, level)); }
