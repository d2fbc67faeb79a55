#pragma once

#include <string_view>
#include <vector>

namespace levels {

// The cells of a scripted chain: a ball, to which one overlay may be added.
namespace cell {
constexpr int kRed = 0;
constexpr int kBlue = 1;
constexpr int kYellow = 2;
constexpr int kStone = 6;
constexpr int kBurn = 7;
constexpr int kAnyColour = 8;
constexpr int kIced = 100;
constexpr int kWebbed = 300;
}  // namespace cell

// How a level that teaches something must begin for the lesson's automatic shot, a red ball, to show it.
struct Lesson {
  std::string_view name;
  std::vector<int> opening;  // the first cells of the chain, front first
  int lock = -1;             // the places in the opening of a lock and its key, if any
  int key = -1;
};

// Null when there is no lesson of that name.
const Lesson* FindLesson(std::string_view name);

}  // namespace levels
