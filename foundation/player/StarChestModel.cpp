/*
 * Stores the star count, the chest index and the opened flag, while the contents of a drawn chest
 * live only in memory. Contents chooses between the fixed table and a draw by the index. SetOpened
 * moves on to the next chest before it raises its event, so whoever credits the contents must read
 * them before calling it.
 */
#include "foundation/player/StarChestModel.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/services/Prefs.h"
#include "foundation/Stored.h"
#include "foundation/player/BoosterType.h"

namespace {

using enum GameItem;

constexpr char kStarsKey[] = "star_chest_star_count";
constexpr char kEverOpenedKey[] = "star_chest_opened";
constexpr char kIndexKey[] = "star_chest_index";

// clang-format off
constexpr ChestContents starBonus[] = {
    {{{Gems, 25}, {Boost0, 1}, {Gems, 30}}},
    {{{Gems, 30}, {Boost1, 1}, {Gems, 15}}},
    {{{Gems, 30}, {Boost2, 1}, {Gems, 18}}},
    {{{Gems, 20}, {Boost3, 1}, {Gems, 15}}},
    {{{Gems, 20}, {Boost4, 1}, {Gems, 22}}},
    {{{Gems, 40}, {Boost2, 1}, {Gems, 20}}},
    {{{Gems, 30}, {Boost5, 1}, {Gems, 23}}},
    {{{Gems, 40}, {Boost0, 1}, {Gems, 28}}},
    {{{Coins, 20}, {Boost1, 1}, {Gems, 21}}},
    {{{Gems, 40}, {Boost2, 1}, {Gems, 23}}},
};
// clang-format on

constexpr int kFewestDrawnGems = 10;
constexpr int kMostDrawnGems = 29;

// The upper bound is taken as exclusive, hence the + 1.
Reward DrawGems() { return {Gems, Random::Range(kFewestDrawnGems, kMostDrawnGems + 1)}; }

Reward DrawBooster() { return {ItemOf(kBoosterTypes[Random::Range(0, kBoosterCount)]), 1}; }

}  // namespace

int StarChestModel::GetStarCount() const { return stored::InRange(kStarsKey, 0, MAX_STARS); }

void StarChestModel::AddOneStar() {
  if (GetStarCount() >= MAX_STARS) return;
  Prefs::SetInt(kStarsKey, GetStarCount() + 1);
  actionStarChanged.Raise();
}

bool StarChestModel::IsOpened() const { return stored::Flag(kEverOpenedKey); }

void StarChestModel::SetOpened() {
  stored::SetFlag(kEverOpenedKey);
  Prefs::SetInt(kStarsKey, 0);
  stored::ChangeCount(kIndexKey, 1);
  // The draw belongs to the chest just opened; if kept, the next one would hold the same.
  drawn_.reset();
  actionChestChanged.Raise();
}

int StarChestModel::GetChestIndex() const { return stored::Count(kIndexKey); }

const ChestContents& StarChestModel::Contents() {
  // Index 9 is the last in the table and 10 the first to be drawn.
  if (std::cmp_less(GetChestIndex(), std::size(starBonus))) return starBonus[GetChestIndex()];
  // Type and count are asked for in separate calls, so both must see the same draw.
  if (!drawn_) drawn_ = {DrawGems(), DrawBooster(), DrawGems()};
  return *drawn_;
}
