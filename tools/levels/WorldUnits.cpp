#include "tools/levels/WorldUnits.h"

#include <sstream>

namespace levels {
namespace {

constexpr Pixel kScreenMiddle{kScreenSize.x / 2, kScreenSize.y / 2};

// Round designs often fall exactly between two thousandths. The nudge keeps the last bit of a sine from deciding.
double Rounded(double number) {
  constexpr double kNudge = 1e-6;
  return static_cast<double>(std::lround(number * 1000 + kNudge)) / 1000;
}

}  // namespace

Vec2 ToWorld(Pixel pixel) {
  const Pixel world = std::conj(pixel - kScreenMiddle) / kPixelsPerUnit;
  return {Rounded(world.real()), Rounded(world.imag())};
}

std::string Format(double number) { return (std::ostringstream() << Rounded(number)).str(); }

std::string Format(Vec2 point) { return Format(point.x) + "," + Format(point.y); }

}  // namespace levels
