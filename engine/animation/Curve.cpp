/*
 * Finds the keys on either side of a time by binary search and eases between their values.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/math/Vec.h"

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The search passes keys equal to `time`, so the next key is strictly later and the division
  // below never meets a zero span.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys_.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}
