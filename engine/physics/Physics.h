#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/BaseSingleton.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"

// Finds the contacts between colliders each physics step, and tells the components of both objects: first the
// contacts that have ended, then the others, those of the oldest sensor first.
class Physics : public BaseSingleton<Physics> {
 public:
  Physics();

  // Where the camera's ray through a screen point meets a collider on one of the layers.
  static std::optional<Vec2> Raycast(Vec2 screenPoint, std::uint32_t layerMask);

  void Add(Collider& collider) { colliders_.emplace_back(collider); }
  void Step();
  void Press(Vec2 worldPoint);

 private:
  // A collider in the world, as this step finds it.
  struct Shape {
    Collider* collider;
    Vec2 centre;
    Vec2 axis;
    Vec2 halfSize;
    float radius;
    Rect bounds;

    bool Reaches(Vec2 point, float margin) const;
    bool Touches(const Shape& other) const;
  };
  struct Contact {
    std::pair<std::uint64_t, std::uint64_t> serials;
    Ref<Collider> sensor;
    Ref<Collider> other;
  };

  static bool IsPresent(const Collider& collider);
  static Shape Place(Collider& collider);
  static bool Holds(const std::vector<Contact>& contacts, const Contact& contact);
  static void Tell(const Contact& contact, void (Component::*step)(Collider&));
  void FindContacts();

  std::vector<Ref<Collider>> colliders_;
  std::vector<Shape> shapes_;
  std::vector<Contact> contacts_;  // both sorted by serials
  std::vector<Contact> previous_;
};
