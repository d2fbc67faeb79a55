/*
 * Turns local placements into world ones and back, and works out where a frame draws an object
 * between two physics steps. The setters for position and rotation call RememberPlace before they
 * write, so that DrawnIn can blend from the old place to the new. Scale is not remembered and
 * takes effect at once.
 */
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace {
// A move this long in one physics step is a jump to somewhere else, and is not drawn as a flight.
constexpr float kLongestGlide = 3;
}  // namespace

Object& Object::SetLocalPosition(Vec2 position) {
  RememberPlace();
  position_ = position;
  return *this;
}

Object& Object::SetLocalRotation(float degrees) {
  RememberPlace();
  rotation_ = degrees;
  return *this;
}

Object& Object::SetLocalScale(Vec2 scale) {
  scale_ = scale;
  return *this;
}

Object& Object::SetUpright() {
  upright_ = true;
  return *this;
}

Affine Object::Compose(const Affine& parent, Vec2 position, float rotation) const {
  if (upright_) return Affine::From(parent.Point(position), rotation, parent.Scale() * scale_);
  return parent * Affine::From(position, rotation, scale_);
}

Affine Object::ToWorld() const { return parent_ ? Compose(parent_->ToWorld(), position_, rotation_) : Affine{}; }

// Gives the origin of ToWorld by carrying one point upwards. At an upright ancestor it turns to
// that ancestor's ToWorld, because a plain local transform would add the turn of what lies above.
Vec2 Object::Position() const {
  Vec2 point = position_;
  for (const Object* above = parent_; above != nullptr; above = above->parent_) {
    if (above->upright_) return above->ToWorld().Point(point);
    point = Affine::From(above->position_, above->rotation_, above->scale_).Point(point);
  }
  return point;
}

Object& Object::SetPosition(Vec2 position) { return SetLocalPosition(parent_->ToWorld().InversePoint(position)); }

// Under a parent turned by 30, a world angle of 90 is stored as 60; an upright object stores 90,
// as Compose ignores the parent's turn.
Object& Object::SetRotation(float degrees) {
  return SetLocalRotation(upright_ ? degrees : degrees - parent_->Rotation());
}

// Only the first move in a step records, so several setters in one step still blend from where it
// began. A move outside the physics steps clears the record and is drawn at its new place
// directly.
void Object::RememberPlace() {
  if (!Time::InPhysicsStep()) {
    movedInStep_ = 0;
    return;
  }
  const std::uint64_t step = Time::Step();
  if (step == movedInStep_ || step == appearedInStep_) return;
  movedInStep_ = step;
  previousPosition_ = position_;
  previousRotation_ = rotation_;
}

// Marking the current step as the one of appearance keeps RememberPlace from recording until the
// next step.
void Object::ForgetPlace() {
  movedInStep_ = 0;
  appearedInStep_ = Time::Step();
}

// Moved from x 0 to 2 in the latest step, at a fraction of 0.25 it is drawn at 0.5. A move from 0
// to 5 exceeds kLongestGlide and is drawn at 5.
Affine Object::DrawnIn(const Affine& parent) const {
  if (movedInStep_ == 0 || movedInStep_ != Time::Step() ||
      glm::distance(previousPosition_, position_) > kLongestGlide) {
    return Compose(parent, position_, rotation_);
  }
  const float fraction = Time::StepFraction();
  return Compose(parent, Lerp(previousPosition_, position_, fraction),
                 previousRotation_ + TurnBetween(previousRotation_, rotation_) * fraction);
}

Affine Object::DrawnToWorld() const { return parent_ ? DrawnIn(parent_->DrawnToWorld()) : Affine{}; }
