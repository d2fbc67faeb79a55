#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Affine.h"

// A named, placed node of the scene, which owns its components and its children. Setters return the object, so
// that a template can chain them.
class Object final : public Tracked {
 public:
  enum class Keep { LocalPlacement, WorldPlacement };

  // A root. Every other object is made by AddChild.
  explicit Object(std::string_view name) : name_(name) {}

  const std::string& Name() const { return name_; }
  Object& SetName(std::string_view name);

  // Hierarchy. Under a canvas the children are drawn in their order, the last in front.
  Object& AddChild(std::string_view name, Vec2 localPosition = {});
  Object* Parent() const { return parent_; }
  Object& SetParent(Object& parent, Keep keep);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  Object* FindChild(std::string_view name) const;
  int SiblingIndex() const;
  // Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // A hidden object takes its descendants with it: they are not drawn, take no steps, and their sequences end.
  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  Object& SetActive(bool active);
  // Destroy has been called on it; it goes at the end of this frame.
  bool IsDoomed() const { return doomed_; }

  // The component wakes at once, or, inside a template, when the template has been built.
  template <typename T, typename... Arguments>
  T& Add(Arguments&&... arguments) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }
  template <typename T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* found = As<T>(*component)) return found;
    }
    return nullptr;
  }
  // Throws when there is none.
  template <typename T>
  T& Get() const {
    return *Ref<T>(Find<T>());
  }
  // The first on this object or beneath it, hidden or not.
  template <typename T>
  T* FindInChildren() const {
    T* found = Find<T>();
    for (std::size_t i = 0; found == nullptr && i < children_.size(); ++i) found = children_[i]->FindInChildren<T>();
    return found;
  }
  // Every one on this object or beneath it whose object is shown, in drawing order.
  template <typename T>
  void CollectActive(std::vector<Ref<T>>& found) const {
    if (!activeInHierarchy_) return;
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) found.emplace_back(match);
    }
    for (const auto& child : children_) child->CollectActive(found);
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component& ComponentAt(int index) const { return *components_[index]; }

  // Placement in the parent's frame.
  Vec2 LocalPosition() const { return position_; }
  float LocalRotation() const { return rotation_; }
  Vec2 LocalScale() const { return scale_; }
  Object& SetLocalPosition(Vec2 position);
  Object& SetLocalRotation(float degrees);
  Object& SetLocalScale(Vec2 scale);
  Object& SetLocalScale(float scale) { return SetLocalScale({scale, scale}); }
  // An upright object follows its parent's place and size but not its turn.
  Object& SetUpright();

  // Placement in the world.
  Affine ToWorld() const;
  Vec2 Position() const;
  float Rotation() const { return AngleOf(ToWorld().xAxis); }
  Object& SetPosition(Vec2 position);
  Object& SetRotation(float degrees);

  // Multiplies the alpha of everything drawn on and beneath this object.
  float Opacity() const { return opacity_; }
  Object& SetOpacity(float opacity);

  // Where this frame shows the object: between its last two places when the last physics step moved it.
  Affine DrawnIn(const Affine& parent) const;
  Affine DrawnToWorld() const;

 private:
  friend class LifeCycle;

  // A final class is known by its type alone. A cast searches the hierarchy and compares type names as strings on
  // every miss, and a ball's components are looked up in each physics step. The program is one executable, so each
  // type has one type_info.
  template <typename T>
  static T* As(Component& component) {
    if constexpr (std::is_final_v<T>) {
      return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void InheritActivity();
  void RememberPlace();
  void ForgetPlace();
  Affine Compose(const Affine& parent, Vec2 position, float rotation) const;

  std::string name_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 position_{};
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  float opacity_ = 1;

  Vec2 previousPosition_{};
  float previousRotation_ = 0;
  std::uint64_t movedInStep_ = 0;
  std::uint64_t appearedInStep_ = 0;

  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool upright_ = false;
  bool doomed_ = false;
};

// Removes the object and all beneath it at the end of the frame, or of the frame in which the delay ends.
void Destroy(Object& object, float delay = 0);
