/*
 * Stores builders by name and runs each inside LifeCycle's Build, so instantiating by name or from
 * a template takes the same path.
 */
#include "engine/core/Templates.h"

#include <map>
#include <stdexcept>

#include "engine/core/LifeCycle.h"

namespace {
RunStatic<std::map<std::string, Template, std::less<>>> templates;
}

// Registering a name again replaces its earlier builder.
void RegisterTemplate(std::string name, Template build) { (*templates)[std::move(name)] = std::move(build); }

Object& Instantiate(std::string_view name, Object& parent) {
  const auto found = templates->find(name);
  if (found == templates->end()) throw std::out_of_range("no template is named \"" + std::string(name) + "\"");
  return Instantiate(found->second, parent);
}

Object& Instantiate(const Template& build, Object& parent) {
  // Carries the builder's result out of the callback.
  Object* instance = nullptr;
  LifeCycle::Instance().Build([&] { instance = &build(parent); });
  return *instance;
}
