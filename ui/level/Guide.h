#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoSingleton.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "gameplay/LevelScreens.h"

// The overlay of a lesson: a character, its words, and an arrow to the spot whose tap ends the lesson. The chains
// stand still while it shows.
class Guide final : public MonoSingleton<Guide> {
 public:
  // Raised once a lesson, when the overlay has gone.
  static inline RunStatic<Event> actionGuideFinish;

  void Show(const Lesson& lesson);
  void Hide();
  // The overlay is shown.
  bool IsValid() const { return animator->GetObject().IsActive(); }

  // On the overlay's root, which is a child of this object; it has the trigger "Hide".
  Ref<Animator> animator;
  Ref<Object> transformArrow;
  Ref<Object> transformCharacter;
  Ref<Object> transformBubble;
  Ref<Object> transformButtonHide;
  Ref<Text> textContent;

 private:
  void Start() override { animator->GetObject().SetActive(false); }
  void DisableGuide();

  bool dismissed_ = true;
};
