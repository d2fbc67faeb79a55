#pragma once

#include <cstddef>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Sorting.h"
#include "engine/math/Rect.h"

// Sorts a frame's triangles and gathers them into few batches. Texture switches decide the frame rate, so a run of
// triangles joins an earlier batch of its texture whenever it overlaps nothing that is drawn in between.
class Batcher {
 public:
  void Begin(Sorting sorting);
  void Add(const Texture& texture, const Vertex& vertex);
  // Moves the frame into `list` and starts the next one.
  void Finish(DrawList& list);

 private:
  struct Run {
    Sorting sorting;
    const Texture* texture;
    std::size_t first;
    std::size_t count;
    Rect bounds;
    std::size_t batch = 0;
  };

  std::size_t ChooseBatch(std::size_t run, std::vector<DrawList::Batch>& batches) const;

  Sorting sorting_;
  bool runIsOpen_ = false;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};
