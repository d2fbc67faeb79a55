/*
 * Collects vertices into runs of one texture and sorting, then orders the runs and merges them
 * into batches. Finish drops runs that lie off the screen, sorts, assigns batches and copies the
 * vertices out batch by batch.
 */
#include "engine/draw/Batcher.h"

#include <algorithm>

#include "engine/draw/Screen.h"

void Batcher::Begin(Sorting sorting) {
  sorting_ = sorting;
  // Forces a new run even if the texture stays the same, since the sorting may differ.
  runIsOpen_ = false;
}

void Batcher::Add(const Texture& texture, const Vertex& vertex) {
  if (!runIsOpen_ || runs_.back().texture != &texture) {
    runs_.push_back({sorting_, &texture, vertices_.size(), 0, {vertex.position, vertex.position}});
    runIsOpen_ = true;
  }
  ++runs_.back().count;
  runs_.back().bounds.Include(vertex.position);
  vertices_.push_back(vertex);
}

std::size_t Batcher::ChooseBatch(std::size_t run, std::vector<DrawList::Batch>& batches) const {
  const Run& placed = runs_[run];
  // It may go no further back than the latest batch that holds something it covers.
  std::size_t earliest = 0;
  // With textures A, B, A, the last run starts a third batch if it overlaps B, and otherwise joins
  // the first. Earlier runs must already have their batches.
  for (std::size_t i = run; i-- > 0 && earliest + 1 < batches.size();) {
    if (runs_[i].batch > earliest && runs_[i].bounds.Overlaps(placed.bounds)) earliest = runs_[i].batch;
  }
  for (std::size_t batch = earliest; batch < batches.size(); ++batch) {
    if (batches[batch].texture == placed.texture) return batch;
  }
  batches.push_back({placed.texture});
  return batches.size() - 1;
}

void Batcher::Finish(DrawList& list) {
  std::erase_if(runs_, [](const Run& run) { return !run.bounds.Overlaps({{0, 0}, kScreenSize}); });
  // The first vertex breaks ties, which keeps runs of equal sorting in the order they were added.
  std::ranges::sort(runs_, {}, [](const Run& run) { return std::pair(run.sorting, run.first); });

  list.batches.clear();
  for (std::size_t i = 0; i < runs_.size(); ++i) runs_[i].batch = ChooseBatch(i, list.batches);

  list.vertices.clear();
  for (std::size_t batch = 0; batch < list.batches.size(); ++batch) {
    list.batches[batch].first = list.vertices.size();
    for (const Run& run : runs_) {
      if (run.batch != batch) continue;
      const Vertex* const first = &vertices_[run.first];
      list.vertices.insert(list.vertices.end(), first, first + run.count);
      list.batches[batch].count += run.count;
    }
  }
  runs_.clear();
  vertices_.clear();
  runIsOpen_ = false;
}
