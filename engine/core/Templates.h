#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

// A template builds one object under `parent`, binds its fields and handlers, and returns it.
using Template = std::function<Object&(Object& parent)>;

void RegisterTemplate(std::string name, Template build);

// The instance's components have woken and are enabled when this returns. Throws for an unknown name.
Object& Instantiate(std::string_view name, Object& parent);
Object& Instantiate(const Template& build, Object& parent);
