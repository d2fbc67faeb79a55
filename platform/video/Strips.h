#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/video/Premultiply.h"

// Pictures are uploaded a few rows at a time, so that no second copy of a whole one is ever held.
inline constexpr int kStripRows = 32;

// Cuts `rows` rows of `width` pixels, from row `top` on, into premultiplied strips. `readRow(y, pixels)` fills each row
// in turn, and `take(top, rows, pixels)` is handed each strip, which it may keep, until it says that no more is wanted.
template <typename ReadRow, typename Take>
void CutIntoStrips(int width, int top, int rows, ReadRow readRow, Take take) {
  const auto rowPixels = static_cast<std::size_t>(width);
  std::vector<Color32> strip;
  for (int y = top; y < top + rows; y += kStripRows) {
    const int count = std::min(kStripRows, top + rows - y);
    strip.resize(rowPixels * count);
    for (int row = 0; row < count; ++row) readRow(y + row, std::span(strip).subspan(row * rowPixels, rowPixels));
    Premultiply(strip);
    if (!take(y, count, strip)) return;
  }
}
