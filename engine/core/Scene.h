#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

// The objects of the run: those of the loaded scene, and those kept across loads.
class Scene {
 public:
  using Builder = std::function<void(Object& root)>;

  static void Register(std::string name, Builder build);
  // Replaces the scene at the end of this frame. Throws when no scene has that name.
  static void Load(std::string_view name);
  static bool IsLeaving();
  static const std::string& Name();

  // The parent of the scene's top objects.
  static Object& Root();
  // Makes an object that survives scene loads.
  static Object& AddKeptObject(std::string_view name);

  // The first shown object of that name.
  static Ref<Object> Find(std::string_view name);
  // Every component of a kind on a shown object.
  template <typename T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    World().CollectActive(found);
    return found;
  }

 private:
  friend class Runtime;

  static Object& World();
  static void LoadIfRequested();
  static void DestroyEverything();
};
