#pragma once

#include "engine/core/Component.h"

// Marks the level's bonus chest. Its object also carries a BoxCollider and an Animator with the trigger "hide".
class Chest final : public Component {};
