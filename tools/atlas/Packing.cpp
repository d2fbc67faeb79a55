/*
 * Packs rectangles greedily, a page at a time. Pack sorts them tallest first, has Fill try the
 * page at several widths, keeps the cheapest result and hands what did not fit to the next round.
 * Fill tracks free room as overlapping boxes, which Occupy cuts after each placement, so a gap can
 * be used by whatever shape fits it.
 */
#include "tools/atlas/Packing.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "tools/atlas/Image.h"

namespace atlas {
namespace {

constexpr int kWidthsTried = 32;

// Boxes that only touch do not overlap, since the far edge is exclusive.
bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Contains(const Box& outer, const Box& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
         outer.y + outer.height >= inner.y + inner.height;
}

// `spaces` holds every largest empty box of a page; they overlap one another. Takes `used` out of them.
void Occupy(std::vector<Box>& spaces, const Box& used) {
  const int right = used.x + used.width, bottom = used.y + used.height;
  std::vector<Box> pieces;
  std::erase_if(spaces, [&](const Box& space) {
    if (!Overlap(space, used)) return false;
    // Each cut keeps the space's full height or width, so the pieces may overlap. With 4 by 3 used
    // in the top left corner of a 10 by 10 space, 6 by 10 remains at the right and 10 by 7 below;
    // the other two are empty.
    pieces.push_back({space.x, space.y, used.x - space.x, space.height});
    pieces.push_back({right, space.y, space.x + space.width - right, space.height});
    pieces.push_back({space.x, space.y, space.width, used.y - space.y});
    pieces.push_back({space.x, bottom, space.width, space.y + space.height - bottom});
    return true;
  });
  for (const Box& piece : pieces) {
    if (piece.width <= 0 || piece.height <= 0) continue;
    if (std::ranges::any_of(spaces, [&](const Box& space) { return Contains(space, piece); })) continue;
    std::erase_if(spaces, [&](const Box& space) { return Contains(piece, space); });
    spaces.push_back(piece);
  }
}

struct FilledPage {
  // Lower is better: first leave little for further pages, then waste little.
  std::pair<long, long> Cost() const { return {areaLeftOver, static_cast<long>(size.x) * size.y}; }

  glm::ivec2 size{};
  std::vector<std::pair<int, glm::ivec2>> corners;
  std::vector<int> leftOver;
  long areaLeftOver = 0;
};

// Puts each waiting rectangle in turn as high up as it fits.
FilledPage Fill(const std::vector<glm::ivec2>& sizes, const std::vector<int>& waiting, glm::ivec2 limit) {
  FilledPage page;
  std::vector<Box> spaces{{0, 0, limit.x, limit.y}};
  for (const int index : waiting) {
    const glm::ivec2 size = sizes[index];
    const Box* best = nullptr;
    for (const Box& space : spaces) {
      if (space.width < size.x || space.height < size.y) continue;
      if (!best || std::tie(space.y, space.x) < std::tie(best->y, best->x)) best = &space;
    }
    if (!best) {
      page.leftOver.push_back(index);
      page.areaLeftOver += size.x * size.y;
      continue;
    }
    // Copied out first, because best points into spaces, which Occupy rearranges.
    const glm::ivec2 corner(best->x, best->y);
    Occupy(spaces, {corner.x, corner.y, size.x, size.y});
    page.corners.emplace_back(index, corner);
    page.size = {std::max(page.size.x, corner.x + size.x), std::max(page.size.y, corner.y + size.y)};
  }
  return page;
}

}  // namespace

Packing Pack(const std::vector<glm::ivec2>& sizes, int maxSide) {
  std::vector<int> waiting(sizes.size());
  std::iota(waiting.begin(), waiting.end(), 0);
  // Rectangles of equal height keep the order given, so the same input gives the same pages.
  std::ranges::stable_sort(waiting, std::greater{}, [&](int index) { return sizes[index].y; });

  Packing packing;
  packing.places.resize(sizes.size());
  while (!waiting.empty()) {
    FilledPage best = Fill(sizes, waiting, {maxSide, maxSide});
    for (int step = 1; step < kWidthsTried; ++step) {
      // For a side of 4096 the widths are 128, 256 and so on to 3968; the full width was tried
      // first and wins ties.
      FilledPage narrower = Fill(sizes, waiting, {maxSide * step / kWidthsTried, maxSide});
      if (narrower.Cost() < best.Cost()) best = std::move(narrower);
    }
    // Nothing placed means that nothing waiting fits even an empty page, and the loop would not
    // end.
    if (best.corners.empty()) throw std::runtime_error("a sprite is larger than a page");
    for (const auto& [index, corner] : best.corners) {
      packing.places[index] = {static_cast<int>(packing.pageSizes.size()), corner};
    }
    packing.pageSizes.push_back(best.size);
    waiting = std::move(best.leftOver);
  }
  return packing;
}

}  // namespace atlas
