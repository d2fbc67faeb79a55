#pragma once

#include <memory>

#include "engine/core/RunStatic.h"

// What the panels need of the cross-promotion. The application connects it before the first scene.
class Adverts {
 public:
  static void Connect(std::unique_ptr<Adverts> adverts) { current_ = std::move(adverts); }
  static Adverts& Current() { return **current_; }

  virtual ~Adverts() = default;

  // The strip along the bottom, which comes and goes with the panels.
  virtual void ShowStrip() = 0;
  virtual void HideStrip() = 0;
  // The big-picture advert as the exit dialog, when it can show. Whether it opened.
  virtual bool ShowExitAdvert() = 0;

 private:
  static inline RunStatic<std::unique_ptr<Adverts>> current_;
};
