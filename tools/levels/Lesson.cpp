#include "tools/levels/Lesson.h"

#include <algorithm>

namespace levels {

const Lesson* FindLesson(std::string_view name) {
  using namespace cell;
  // After the automatic shot the shooter holds a blue ball, so each opening also offers that one a match.
  static const Lesson lessons[] = {
      {"match", {kRed, kRed, kBlue, kBlue, kYellow, kYellow, kRed, kRed}},
      {"swap", {kBlue, kBlue, kYellow, kYellow, kBlue, kBlue, kRed, kYellow}},
      {"discard", {kBlue, kBlue, kYellow, kYellow, kRed, kBlue, kYellow, kYellow}},
      {"ice", {kIced + kBlue, kRed, kRed, kYellow, kYellow, kBlue, kBlue, kRed}},
      {"stone", {kRed, kRed, kStone, kBlue, kBlue, kYellow, kYellow, kRed}},
      {"web", {kWebbed + kRed, kRed, kRed, kBlue, kBlue, kYellow, kYellow, kRed}},
      {"key", {kBlue, kBlue, kYellow, kRed, kRed, kBlue, kBlue, kYellow}, 1, 4},
      {"burn", {kYellow, kBlue, kBurn, kYellow, kRed, kBlue, kBlue, kRed}},
  };
  const auto found = std::ranges::find(lessons, name, &Lesson::name);
  return found == std::end(lessons) ? nullptr : found;
}

}  // namespace levels
