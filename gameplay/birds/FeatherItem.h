#pragma once

#include "engine/core/MonoSingleton.h"
#include "engine/math/Vec.h"

class Text;

// The level's counter of rescued birds. A bird counts when its feather has arrived here.
class FeatherItem final : public MonoSingleton<FeatherItem> {
 public:
  // Raised when the count reaches the level's total.
  static inline RunStatic<Event> actionFinish;

  int CurrentCount() const { return currentCount; }
  void SetCurrentCount(int count);
  bool HasFinished() const;
  // Finished, or only the last feather is still on its way.
  bool HasAllSaved() const;
  bool IsFeatherFlying() const { return flyingCount > 0; }

  // Sends the feather of a bird that was freed at a world point.
  void FlyFeatherFrom(Vec2 position);

  Ref<Object> content;  // shown only in a level with birds
  Ref<Text> textCount;
  Ref<Object> objCheck;
  Ref<Object> transformFeather;  // the icon; see Feather

 private:
  void OnEnable() override;

  int currentCount = 0;
  int flyingCount = 0;
  bool lastIsSaved = false;
};
