/*
 * Works out which colliders touch and calls the trigger methods of the components on both sides.
 * Step sets the last contacts aside, has FindContacts gather the new ones, and compares the two
 * sorted lists to tell a beginning from an end. Press and Raycast place the colliders anew instead
 * of reading shapes_, so they go by where things are at that moment.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/draw/Camera.h"

namespace {
// Room set aside at the start, not a limit: the lists grow beyond it.
constexpr std::size_t kUsualMost = 512;
}

Physics::Physics() {
  colliders_.reserve(kUsualMost);
  shapes_.reserve(kUsualMost);
  contacts_.reserve(kUsualMost);
  previous_.reserve(kUsualMost);
}

bool Physics::Shape::Reaches(Vec2 point, float margin) const {
  const Vec2 d = point - centre;
  // How far the point lies beyond the box along each of its own axes, 0 within it. With a half
  // size of (2, 1), a point 3 along the axis gives (1, 0), so radius and margin must add up to at
  // least 1.
  const Vec2 outside(std::max(std::abs(glm::dot(d, axis)) - halfSize.x, 0.0f),
                     std::max(std::abs(d.y * axis.x - d.x * axis.y) - halfSize.y, 0.0f));
  return glm::dot(outside, outside) <= (radius + margin) * (radius + margin);
}

bool Physics::Shape::Touches(const Shape& other) const {
  if (!bounds.Overlaps(other.bounds)) return false;
  // A sphere counts as its centre with its radius as the margin. Two boxes have no radius between
  // them and so never touch.
  if (other.radius > 0) return Reaches(other.centre, other.radius);
  return radius > 0 && other.Reaches(centre, radius);
}

bool Physics::IsPresent(const Collider& collider) {
  return collider.IsActiveAndEnabled() && !collider.GetObject().IsDoomed();
}

Physics::Shape Physics::Place(Collider& collider) {
  const Object& object = collider.GetObject();
  Shape shape{&collider, {}, {1, 0}, collider.HalfSize(), collider.Radius(), {}};
  if (shape.radius > 0 && collider.center == Vec2(0)) {
    // The many balls: their turn does not matter, which saves the sines.
    shape.centre = object.Position();
    // Scales multiply up the hierarchy: a radius of 0.5 under scales of 2 and 3 becomes 3. Only
    // the x scale counts.
    for (const Object* frame = &object; frame != nullptr; frame = frame->Parent()) {
      shape.radius *= std::abs(frame->LocalScale().x);
    }
    shape.bounds = Rect::Around(shape.centre, Vec2(2 * shape.radius));
    return shape;
  }
  const Affine world = object.ToWorld();
  const Vec2 scale = world.Scale();
  shape.centre = world.Point(collider.center);
  // At a scale of zero the axis stays (1, 0), which avoids a division by zero.
  if (scale.x > 0) shape.axis = world.xAxis / scale.x;
  shape.halfSize *= scale;
  shape.radius *= scale.x;
  const Vec2 turn(std::abs(shape.axis.x), std::abs(shape.axis.y));
  // Half the extent of the turned box along the world's axes. A half size of (2, 1) turned by 90
  // degrees has a turn of (0, 1) and reaches (1, 2).
  const Vec2 reach = turn * shape.halfSize.x + Vec2(turn.y, turn.x) * shape.halfSize.y + shape.radius;
  shape.bounds = Rect::Around(shape.centre, 2.0f * reach);
  return shape;
}

void Physics::FindContacts() {
  shapes_.clear();
  // One pass drops the colliders that are gone and places those that are present. An inactive one
  // stays in the list without a shape, so its contacts end now and can begin again later.
  std::erase_if(colliders_, [this](Ref<Collider> collider) {
    if (collider && collider->makesContacts && IsPresent(*collider)) shapes_.push_back(Place(*collider));
    return !collider;
  });

  contacts_.clear();
  for (const Shape& sensor : shapes_) {
    if (!sensor.collider->isSensor) continue;
    for (const Shape& other : shapes_) {
      // The inner loop also brings each sensor to itself; the test for equal serials below drops
      // that pair.
      if (!sensor.Touches(other)) continue;
      const std::pair serials(sensor.collider->serial_, other.collider->serial_);
      // Of two sensors, the older one reports the pair.
      if (other.collider->isSensor && serials.second <= serials.first) continue;
      contacts_.push_back({serials, sensor.collider, other.collider});
    }
  }
  // Holds searches by halves and needs this order, which also puts the oldest sensor first.
  std::ranges::sort(contacts_, {}, &Contact::serials);
}

void Physics::Step() {
  // Must come before FindContacts, which clears contacts_.
  std::swap(previous_, contacts_);
  FindContacts();
  for (const Contact& contact : previous_) {
    if (!Holds(contacts_, contact)) Tell(contact, &Component::OnTriggerExit);
  }
  // A new contact gets both Enter and Stay in its first step.
  for (const Contact& contact : contacts_) {
    if (!Holds(previous_, contact)) Tell(contact, &Component::OnTriggerEnter);
    Tell(contact, &Component::OnTriggerStay);
  }
}

bool Physics::Holds(const std::vector<Contact>& contacts, const Contact& contact) {
  return std::ranges::binary_search(contacts, contact.serials, {}, &Contact::serials);
}

void Physics::Tell(const Contact& contact, void (Component::*step)(Collider&)) {
  // An earlier handler, or the time since the last step, may have ended either collider. The one
  // that is left then hears nothing, not even an exit.
  if (!contact.sensor || !contact.other) return;
  for (const auto& [self, other] :
       {std::pair(contact.sensor, contact.other), std::pair(contact.other, contact.sensor)}) {
    Collider& touched = *other;
    const Object& object = self->GetObject();
    for (int i = 0; i < object.ComponentCount(); ++i) Guard(object, [&] { (object.ComponentAt(i).*step)(touched); });
  }
}

void Physics::Press(Vec2 worldPoint) {
  // A handler may add colliders, which can move the list: hence the index and the copied Ref. The
  // count is taken beforehand, so newcomers miss this press.
  for (std::size_t i = 0, count = colliders_.size(); i < count; ++i) {
    const Ref<Collider> collider = colliders_[i];
    if (!collider || !IsPresent(*collider) || !Place(*collider).Reaches(worldPoint, 0)) continue;
    const Object& object = collider->GetObject();
    for (int k = 0; k < object.ComponentCount(); ++k) Guard(object, [&] { object.ComponentAt(k).OnPointerDown(); });
  }
}

std::optional<Vec2> Physics::Raycast(Vec2 screenPoint, std::uint32_t layerMask) {
  const Vec2 point = Camera::ScreenToWorld(screenPoint);
  for (const Ref<Collider> collider : Instance().colliders_) {
    // The answer is the same point whichever collider is hit, so the first hit ends the search.
    if (collider && (collider->layer & layerMask) != 0 && IsPresent(*collider) && Place(*collider).Reaches(point, 0)) {
      return point;
    }
  }
  return std::nullopt;
}
