/*
 * Keeps the scene tree and its visibility flags, and hands the consequences to LifeCycle. An
 * object belongs to its parent's list, so moving or reordering it takes it out through Detach and
 * puts it back elsewhere. Changes of switch or parent run through RefreshActivity, which settles
 * the flags of the whole subtree before LifeCycle acts on its components.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/LifeCycle.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"

Object& Object::SetName(std::string_view name) {
  name_ = name;
  return *this;
}

Object& Object::AddChild(std::string_view name, Vec2 localPosition) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(name));
  child.parent_ = this;
  child.position_ = localPosition;
  child.activeInHierarchy_ = activeInHierarchy_;
  child.ForgetPlace();
  return child;
}

// The world placement is read before Detach, while the old parent still counts. ForgetPlace comes
// before the new position is set, so no glide is drawn from coordinates of the old frame. A world
// scale of 2 under a parent of scale 4 gives a local 0.5; a parent scale with a zero in it leaves
// the local scale alone.
Object& Object::SetParent(Object& parent, Keep keep) {
  const Affine world = ToWorld();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  ForgetPlace();
  if (keep == Keep::WorldPlacement) {
    SetPosition(world.origin);
    SetRotation(AngleOf(world.xAxis));
    const Vec2 parentScale = parent.ToWorld().Scale();
    if (parentScale.x != 0 && parentScale.y != 0) scale_ = world.Scale() / parentScale;
  }
  RefreshActivity();
  return *this;
}

// Needs a parent. The caller must store the result, since dropping it deletes the object and its
// subtree.
std::unique_ptr<Object> Object::Detach() {
  const auto entry = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*entry);
  parent_->children_.erase(entry);
  parent_ = nullptr;
  return self;
}

Object* Object::FindChild(std::string_view name) const {
  const auto found =
      std::ranges::find(children_, name, [](const auto& child) { return std::string_view(child->name_); });
  return found == children_.end() ? nullptr : found->get();
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// The index counts siblings without this object: of three, two remain after Detach, so 5 is
// clamped to 2, the end.
void Object::SetSiblingIndex(int index) {
  Object* const parent = parent_;
  std::unique_ptr<Object> self = Detach();
  parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  parent_ = parent;
}

Object& Object::SetActive(bool active) {
  if (active_ == active) return *this;
  active_ = active;
  ForgetPlace();
  RefreshActivity();
  return *this;
}

// Under a hidden parent a switch changes only active_, so this returns early and no component is
// told.
void Object::RefreshActivity() {
  if (activeInHierarchy_ == (active_ && (parent_ == nullptr || parent_->activeInHierarchy_))) return;
  InheritActivity();
  LifeCycle::Instance().Refresh(*this);
}

void Object::InheritActivity() {
  activeInHierarchy_ = active_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  if (!activeInHierarchy_) {
    // Scheduler compares this count with the one taken at a sequence's start, so hiding ends the
    // sequence even if the object is shown again at once.
    for (const auto& component : components_) ++component->hides_;
  }
  for (const auto& child : children_) child->InheritActivity();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // Set before Added, in which the component may already wake and ask for its object.
  added.object_ = this;
  LifeCycle::Instance().Added(added);
  return added;
}

Object& Object::SetOpacity(float opacity) {
  opacity_ = opacity;
  return *this;
}

void Destroy(Object& object, float delay) {
  if (delay <= 0) return LifeCycle::Instance().Doom(object);
  Timers::Instance().Add({object, object, {}, Time::Now() + delay, 0, [&object] { Destroy(object); }});
}
