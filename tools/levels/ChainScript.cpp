#include "tools/levels/ChainScript.h"

#include <algorithm>

namespace levels {
namespace {

constexpr int kKey = 1;
constexpr int kLock = 2;
constexpr int kBird = 1;
constexpr int kLockToKey[] = {4, 6, 3, 7, 5};
constexpr int kBallsAfterLastBird = 3;

// Hands out each ball of a chain once.
class Places {
 public:
  Places(const LevelPlan& plan, int reserved) : level(plan.number), first(reserved), taken(plan.balls) {}

  // The first free ball from `wanted` on.
  int Take(int wanted) {
    for (int place = std::max(wanted, first); place < std::ssize(taken); ++place) {
      if (taken[place]) continue;
      taken[place] = true;
      return place;
    }
    throw std::runtime_error("level " + std::to_string(level) + " has too few balls for its extras");
  }

  // A free ball in the middle of the given one of `count` equal stretches.
  int TakeSpread(int index, int count) {
    return Take(first + (static_cast<int>(taken.size()) - first) * (2 * index + 1) / (2 * count));
  }

 private:
  int level;
  int first;
  std::vector<bool> taken;
};

// Saving the last bird ends the level, so it rides near the tail.
std::vector<int> PlaceBirds(const LevelPlan& plan, Places& places) {
  if (plan.birds == 0) return {};
  std::vector<int> birds(plan.balls);
  const int last = plan.balls - 1 - kBallsAfterLastBird;
  for (int bird = 1; bird <= plan.birds; ++bird) birds[places.Take(last * bird / plan.birds)] = kBird;
  return birds;
}

std::vector<int> PlaceLocks(const LevelPlan& plan, Places& places) {
  const bool taught = plan.lesson && plan.lesson->lock >= 0;
  if (plan.locks == 0 && !taught) return {};
  std::vector<int> marks(plan.balls);
  if (taught) {
    marks.at(plan.lesson->lock) = kLock;
    marks.at(plan.lesson->key) = kKey;
  }
  for (int pair = 0; pair < plan.locks; ++pair) {
    const int lock = places.TakeSpread(pair, plan.locks + 1);
    marks[lock] = kLock;
    marks[places.Take(lock + kLockToKey[(plan.number + pair) % std::ssize(kLockToKey)])] = kKey;
  }
  return marks;
}

// A scripted attempt ignores the level's rates, so the script brings as many special balls as they would.
std::vector<int> WriteCells(const LevelPlan& plan, Places& places) {
  if (!plan.lesson) return {};
  std::vector<int> cells = plan.lesson->opening;
  cells.resize(plan.balls, cell::kAnyColour);
  const std::pair<int, int> specials[] = {{plan.ice, cell::kIced + cell::kAnyColour},
                                          {plan.web, cell::kWebbed + cell::kAnyColour},
                                          {plan.stone, cell::kStone},
                                          {plan.burn, cell::kBurn}};
  for (const auto& [percent, special] : specials) {
    const int count = plan.balls * percent / 100;
    for (int i = 0; i < count; ++i) cells[places.TakeSpread(i, count)] = special;
  }
  return cells;
}

}  // namespace

ChainScript ScriptChain(const LevelPlan& plan) {
  Places places(plan, plan.lesson ? static_cast<int>(plan.lesson->opening.size()) : 0);
  return {PlaceLocks(plan, places), PlaceBirds(plan, places), WriteCells(plan, places)};
}

}  // namespace levels
