#pragma once

#include "engine/core/Component.h"
#include "engine/core/Templates.h"

// Builds a template under its object when that is first shown, so that a ball pays only for the overlays it wears.
class WhenFirstShown final : public Component {
 public:
  explicit WhenFirstShown(Template build) : build_(std::move(build)) {}

 private:
  void Awake() override { Instantiate(build_, GetObject()); }

  Template build_;
};
