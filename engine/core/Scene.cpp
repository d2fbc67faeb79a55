/*
 * Holds the run's object tree, with one branch for kept objects and one for the loaded scene, and
 * replaces the latter on request. Load only notes a name; LoadIfRequested does the work at the end
 * of the frame, so the code that asked can finish its step. Names are looked up among shown
 * objects, the kept branch first.
 */
#include "engine/core/Scene.h"

#include <map>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/LifeCycle.h"

namespace {

// The world must be declared before kept and root, whose initialisers add children to it.
struct Stage {
  Object world{"World"};
  Ref<Object> kept = world.AddChild("Kept");
  Ref<Object> root = world.AddChild("");
  std::map<std::string, Scene::Builder, std::less<>> builders;
  std::string requested;
};
RunStatic<Stage> stage;

// Searches depth first, so a match inside the first child wins over a later sibling. A hidden
// child is passed over with all beneath it, and the parent itself is not tested.
Object* FindShown(Object& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.Child(i);
    if (!child.IsActive()) continue;
    if (child.Name() == name) return &child;
    if (Object* found = FindShown(child, name)) return found;
  }
  return nullptr;
}

// Whatever else is doomed by then goes too, not just this object.
void DestroyNow(Object& object) {
  Destroy(object);
  LifeCycle::Instance().DestroyDoomed();
}

}  // namespace

void Scene::Register(std::string name, Builder build) { stage->builders[std::move(name)] = std::move(build); }

void Scene::Load(std::string_view name) {
  if (!stage->builders.contains(name)) throw std::out_of_range("no scene is named \"" + std::string(name) + "\"");
  stage->requested = name;
}

bool Scene::IsLeaving() { return !stage->requested.empty(); }

const std::string& Scene::Name() { return Root().Name(); }

Object& Scene::Root() { return *stage->root; }

Object& Scene::World() { return stage->world; }

Object& Scene::AddKeptObject(std::string_view name) { return stage->kept->AddChild(name); }

Ref<Object> Scene::Find(std::string_view name) {
  Object* const kept = FindShown(*stage->kept, name);
  return kept != nullptr ? kept : FindShown(Root(), name);
}

void Scene::LoadIfRequested() {
  if (stage->requested.empty()) return;
  // The request is taken before anything runs, so a Load called during the destruction or by the
  // builder stays for the next frame. If Load was called twice in one frame, the last name stands.
  const std::string name = std::exchange(stage->requested, {});
  DestroyNow(Root());
  Object& root = World().AddChild(name);
  // Set before the build, so that Root and Name already give the new scene inside the builder.
  stage->root = root;
  Guard(root, [&] { LifeCycle::Instance().Build([&] { stage->builders.at(name)(root); }); });
  LifeCycle::Instance().StartNewComponents();
}

void Scene::DestroyEverything() {
  // The scene goes first: its last steps still use the services.
  DestroyNow(Root());
  // An empty root takes the old one's place, since the last steps of kept objects may still call
  // Root, which throws on an empty reference.
  stage->root = World().AddChild("");
  DestroyNow(*stage->kept);
}
