/*
 * Curve recipes for clips: swapping two pictures by opacity, and squashing a part.
 */
#include "scenes/kit/Rigging.h"

namespace kit {
namespace {

Curve Switch(const std::vector<Span>& spans, float outside, float inside) {
  // The key before time 0 sets the outside value, even when a span begins at 0.
  std::vector<Curve::Key> keys{{-1, outside}};
  for (const Span& span : spans) {
    keys.push_back({span.from, inside, Ease::Step});
    keys.push_back({span.to, outside, Ease::Step});
  }
  return Curve(std::move(keys));
}

}  // namespace

void Substitute(Clip& clip, Object& usual, Object& other, const std::vector<Span>& spans) {
  clip.Opacity(usual, Switch(spans, 1, 0)).Opacity(other, Switch(spans, 0, 1));
}

void Squash(Clip& clip, Object& part, std::initializer_list<Curve::Key> heights) {
  std::vector<Curve::Key> widths(heights);
  // Height times width squared stays 1: a height of 0.8 gives a width of about 1.118. Heights must
  // be above 0.
  for (Curve::Key& key : widths) key.value = 1 / std::sqrt(key.value);
  clip.ScaleY(part, heights).ScaleX(part, Curve(std::move(widths)));
}

}  // namespace kit
