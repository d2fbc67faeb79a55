#pragma once

#include "engine/core/Component.h"

class Animator;
class ControlGroup;

// The base of every dialog, and the whole behaviour of those that only show something. The UIManager calls its hooks.
// Its template brings an animator with the triggers "open" and "close", whose clips end in the two Finshied steps.
class UIBasePanel : public Component {
 public:
  // Before each entry.
  void Init();

  virtual void OnEnter();
  // Another panel has opened over this one, or has left it on top again.
  virtual void OnPause() {}
  virtual void OnResume();
  virtual void OnExit();
  // The close step: closes this panel at once, wherever it stands in the stack. Does nothing when it is not open, and
  // an override that does more asks IsOpen first.
  virtual void OnCloseAnimationFinshied();
  virtual void OnOpenAnimationFinshied() {}
  virtual void RefreshContent() {}

  // Plays the close clip. From here on the panel takes no taps.
  void Close();
  void OnCloseButtonTaped();
  void InactivePanel();

  // On the stack, closing or not.
  bool IsOpen() const;
  bool IsClosing() const;

  // For a panel's own close step.
  bool shouldCheckPopUp = false;

 protected:
  // Runs the close step later, unless the panel has closed by then.
  void CloseAfter(float seconds);

  Ref<Animator> animator;

 private:
  Ref<ControlGroup> controls_;
};
