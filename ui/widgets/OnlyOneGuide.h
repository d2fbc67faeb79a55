#pragma once

#include "engine/core/Component.h"
#include "engine/core/RunStatic.h"

// A hint bubble, hidden in its template, of which only one shows at a time. One that goes with its scene frees the
// slot.
class OnlyOneGuide final : public Component {
 public:
  // The hints now shown: 0 or 1.
  static inline RunStatic<int> count;

  void Show();
  void Hide();

 private:
  void OnDestroy() override;
};
