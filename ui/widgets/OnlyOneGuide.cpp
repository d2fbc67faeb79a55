/*
 * Hints share one count as their slot, claimed in Show and freed on hiding or destruction.
 */
#include "ui/widgets/OnlyOneGuide.h"

#include "engine/core/Object.h"

void OnlyOneGuide::Show() {
  if (count > 0) return;
  GetObject().SetActive(true);
  ++*count;
}

void OnlyOneGuide::Hide() {
  // A hidden hint must not free a slot another holds.
  if (!GetObject().IsActive()) return;
  count = 0;
  GetObject().SetActive(false);
}

void OnlyOneGuide::OnDestroy() {
  if (GetObject().IsActive()) count = 0;
}
