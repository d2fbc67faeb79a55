/*
 * Computes a frame of the ball by tracing backwards: for each pixel it asks which point of the
 * sphere is seen there and where that point lay in the skin at rest. The averaged skin samples
 * then go over the base and under the gloss, neither of which moves.
 */
#include "tools/atlas/RollingBall.h"

#include <cmath>
#include <numbers>

namespace atlas {
namespace {

// Near the rim many of the skin's pixels are squeezed into one.
constexpr int kSamplesAcross = 3;
// With four copies round the ball an emblem can always be read; with fewer, all are near the rim half-way.
constexpr float kSkinSpan = std::numbers::pi_v<float> / 2;

void AddBilinear(PixelMix& mix, const Image& image, glm::vec2 place) {
  // Pixel centres lie at halves: 2.75 falls a quarter of the way from pixel 2 to pixel 3, so they
  // weigh 0.75 and 0.25.
  const float left = std::floor(place.x - 0.5f), top = std::floor(place.y - 0.5f);
  const float across = place.x - 0.5f - left, down = place.y - 0.5f - top;
  const int x = static_cast<int>(left), y = static_cast<int>(top);
  mix.Add(image.Clamped(x, y), (1 - across) * (1 - down));
  mix.Add(image.Clamped(x + 1, y), across * (1 - down));
  mix.Add(image.Clamped(x, y + 1), (1 - across) * down);
  mix.Add(image.Clamped(x + 1, y + 1), across * down);
}

}  // namespace

Image RollingBall::Frame(int frame, int frames) const {
  const float turned = kSkinSpan * frame / frames;
  const glm::vec2 centre = glm::vec2(base.Width(), base.Height()) / 2.f;

  Image result = base;
  for (int y = 0; y < result.Height(); ++y) {
    for (int x = 0; x < result.Width(); ++x) {
      PixelMix pattern;
      for (int sample = 0; sample < kSamplesAcross; ++sample) {
        const glm::vec2 seen = (glm::vec2(x + (sample + 0.5f) / kSamplesAcross, y + 0.5f) - centre) / radius;
        const float depthSquared = 1 - seen.x * seen.x - seen.y * seen.y;
        if (depthSquared <= 0) {
          // A miss adds weight without coverage, so the pattern fades out at the rim.
          pattern.Add({});
          continue;
        }
        // Folds the angle into the skin's middle quarter: a point seen at 30 degrees after a turn
        // of 45 is at 75, which becomes -15.
        const float longitude = std::remainder(std::atan2(seen.x, std::sqrt(depthSquared)) + turned, kSkinSpan);
        const float restX = std::sin(longitude) * std::sqrt(1 - seen.y * seen.y);
        AddBilinear(pattern, skin, centre + glm::vec2(restX, seen.y) * radius);
      }
      result.At(x, y) = Over(gloss.At(x, y), Over(pattern.Result(), base.At(x, y)));
    }
  }
  return result;
}

}  // namespace atlas
