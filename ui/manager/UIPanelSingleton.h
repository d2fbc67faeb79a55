#pragma once

#include "engine/core/MonoSingleton.h"
#include "ui/manager/UIBasePanel.h"

// A panel that host messages reach through Instance, which is empty until it has first been opened in the scene.
template <typename T>
using UIPanelSingleton = MonoSingleton<T, UIBasePanel>;
