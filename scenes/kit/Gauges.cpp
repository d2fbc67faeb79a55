/*
 * Builds the displays for numbers and progress: a band as the background, then icons and a label
 * or a fill over it. Each function returns what behaviour has to change later, and the background
 * stays reachable as its parent.
 */
#include "scenes/kit/Gauges.h"

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Pictures.h"

namespace kit {
namespace {
constexpr float kCounterHeight = 42;
constexpr float kCounterMargin = 6;
constexpr float kBarRim = 0.17f;  // of its height
}  // namespace

CounterParts Counter(Object& parent, const Sprite& icon, Vec2 at, float width) {
  // The touch area is 20 wider and 14 higher than the plaque, which makes the thin counter easier
  // to hit.
  Button& button = Hotspot(parent, at, {width + 20, kCounterHeight + 14});
  Object& counter = button.GetObject();
  Band(counter, "ui/counter", {width, kCounterHeight}, kCounterMargin);

  const Vec2 plus(width / 2 - 19, 0);
  Icon(counter, "ui/round-green", plus, 52);
  Icon(counter, "ui/icon-plus", plus, 29);
  Object& emblem = Icon(counter, icon, {6 - width / 2, 0}).GetObject();
  return {button, emblem, Label(counter, {}, Outlined(27), {-3, 0}, {width - 80, kCounterHeight - 6})};
}

Text& Readout(Object& parent, const Caption& caption, Vec2 at, Vec2 size, const Sprite& icon) {
  Object& readout = parent.AddChild("Readout", at);
  Band(readout, "ui/well-dark", size, 1);
  // The icon covers part of the well, so the caption gives up that width and moves right by half
  // of it. At 100 x 40 that is 28: the caption is 48 wide and centred on 14.
  const float covered = icon ? size.y * 0.7f : 0;
  if (icon) Icon(readout, icon, {size.y * 0.3f - size.x / 2, 0}, size.y * 1.45f);
  const TextStyle style = Outlined(std::floor(size.y * 0.72f));
  return Label(readout, caption, style, {covered / 2, 0}, {size.x - size.y * 0.6f - covered, size.y});
}

Image& Bar(Object& parent, Vec2 at, Vec2 size) {
  Object& bar = parent.AddChild("Bar", at);
  Band(bar, "ui/bar", size, 1);
  // The rim is taken from the height on all sides: a bar of 132 x 36 gets a fill of 119.8 x 23.8.
  Image& fill = Band(bar, "ui/bar-green", size - 2 * kBarRim * size.y, 0);
  fill.fillAmount = 0;
  return fill;
}

}  // namespace kit
