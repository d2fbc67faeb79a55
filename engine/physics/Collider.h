#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

// A shape in its object's frame that contacts, presses and the aiming ray can meet. Nothing has mass.
class Collider : public Component {
 public:
  Vec2 center{};
  // A contact needs a sensor on one side: chain balls touch each other all the time, and nobody cares.
  bool isSensor = false;
  // One bit, for ray casts.
  std::uint32_t layer = 1;
  bool makesContacts = true;

 protected:
  void Awake() override;

 private:
  friend class Physics;

  // Every shape is a box with rounded corners: a sphere has no box, a box no rounding.
  virtual Vec2 HalfSize() const { return {}; }
  virtual float Radius() const { return 0; }
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float sphereRadius) : radius(sphereRadius) {}
  float radius;

 private:
  float Radius() const override { return radius; }
};

// Boxes meet spheres, not other boxes.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 boxSize) : size(boxSize) {}
  Vec2 size;

 private:
  Vec2 HalfSize() const override { return size / 2.0f; }
};
