/*
 * Says what each level chest holds and remembers which chests have been opened. The contents come
 * from a constant table through SlotOf, which takes the chest's index modulo the number of rows,
 * so chests never run out. Opening a chest here only stores a mark and raises an event; no reward
 * is paid out by this code.
 */
#include "foundation/player/LevelChestModel.h"

#include "foundation/Stored.h"

namespace {

using enum GameItem;

// Followed by the chest's index.
constexpr char kOpenedKey[] = "level_chest_opened_";

// Used round and round.
// clang-format off
constexpr ChestContents levelBonus[] = {
    {{{Gems, 40}, {Boost0, 1}, {Gems, 1}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 30}}},
    {{{Gems, 30}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 20}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 20}, {Boost0, 1}, {Gems, 25}}},
    {{{Gems, 40}, {Boost0, 1}, {Gems, 35}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 20}}},
    {{{Gems, 40}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 20}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 40}, {Boost0, 1}, {Gems, 25}}},
    {{{Gems, 30}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 30}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 35}}},
    {{{Gems, 20}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 30}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 35}}},
    {{{Gems, 30}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 20}}},
    {{{Gems, 40}, {Boost0, 1}, {Gems, 25}}},
    {{{Gems, 20}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 40}, {Boost0, 1}, {Gems, 20}}},
    {{{Gems, 40}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 20}, {Boost0, 1}, {Gems, 25}}},
    {{{Gems, 20}, {Boost0, 1}, {Gems, 30}}},
    {{{Gems, 20}, {Boost0, 1}, {Gems, 40}}},
    {{{Gems, 30}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 20}, {Boost0, 1}, {Gems, 45}}},
    {{{Gems, 40}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 20}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 40}, {Boost0, 1}, {Gems, 35}}},
    {{{Gems, 20}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 30}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 25}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 20}}},
    {{{Gems, 30}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 20}, {Boost0, 1}, {Gems, 20}}},
    {{{Gems, 30}, {Boost0, 1}, {Gems, 30}}},
    {{{Gems, 20}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 20}, {Boost0, 1}, {Gems, 25}}},
    {{{Gems, 40}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 200}, {Boost0, 1}, {Gems, 30}}},
    {{{Gems, 20}, {Boost0, 1}, {Boost0, 1}}},
    {{{Gems, 40}, {Boost0, 1}, {Gems, 35}}},
};
// clang-format on

Reward SlotOf(int chestIndex, int itemIndex) { return levelBonus[chestIndex % std::size(levelBonus)].at(itemIndex); }

}  // namespace

// The mark goes by the chest's own index, not by its table row, so two chests with the same
// contents are opened separately.
bool LevelChestModel::IsOpened(int chestIndex) const { return stored::Flag(stored::Key(kOpenedKey, chestIndex)); }

// The mark is stored before the event, so a listener that asks IsOpened gets true. Opening a chest
// again raises the event again.
void LevelChestModel::SetOpened(int chestIndex) {
  stored::SetFlag(stored::Key(kOpenedKey, chestIndex));
  actionChestOpened.Raise();
}

// Chests count from 0 and the index must not be negative. The table has 43 rows, so chest 43 has
// the contents of chest 0. `itemIndex` runs from 0 to kChestSlots - 1, and one beyond that throws
// std::out_of_range.
GameItem LevelChestModel::GetItemType(int chestIndex, int itemIndex) const {
  return SlotOf(chestIndex, itemIndex).item;
}

// Reads the same slot as GetItemType, so equal arguments give a matching kind and amount: chest 0,
// slot 0 is Gems and 40.
int LevelChestModel::GetItemCount(int chestIndex, int itemIndex) const { return SlotOf(chestIndex, itemIndex).count; }
