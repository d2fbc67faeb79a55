/*
 * Compares a frame's batches with a copy of the previous frame's, from the bottom up, and stops at
 * the first that differs. Each call replaces the copy, so a second call for the same frame would
 * compare it with itself.
 */
#include "platform/video/StillLayers.h"

#include <algorithm>
#include <cstring>

std::size_t StillLayers::Unchanged(const DrawList& frame) {
  std::size_t unchanged = 0;
  const std::size_t comparable = std::min(batches_.size(), frame.batches.size());
  while (unchanged < comparable) {
    const DrawList::Batch& now = frame.batches[unchanged];
    const Batch& before = batches_[unchanged];
    // No texture counts as id 0. The ranges are compared before the vertices, so memcmp runs only
    // over equal ones.
    const bool same = (now.texture ? now.texture->id : 0) == before.texture &&
                      (now.texture ? now.texture->revision : 0) == before.revision && now.first == before.first &&
                      now.count == before.count &&
                      std::memcmp(frame.vertices.data() + now.first, vertices_.data() + before.first,
                                  now.count * sizeof(Vertex)) == 0;
    if (!same) break;
    ++unchanged;
  }
  batches_.clear();
  for (const DrawList::Batch& batch : frame.batches) {
    batches_.push_back(
        {batch.texture ? batch.texture->id : 0, batch.texture ? batch.texture->revision : 0, batch.first, batch.count});
  }
  vertices_ = frame.vertices;
  return unchanged;
}
