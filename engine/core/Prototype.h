#pragma once

#include "engine/core/Templates.h"

// A template that stands in the scene as a hidden object, so that it has a parent and a placement which the game
// can read and change. Its copies are built anew, beside it and placed like it.
class Prototype final : public Component {
 public:
  static Prototype& Make(Object& parent, Template build);

  explicit Prototype(Template build) : build_(std::move(build)) {}

  // The copy is shown.
  Object& Copy() const;

 private:
  Template build_;
};
