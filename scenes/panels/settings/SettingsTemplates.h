#pragma once

#include "engine/draw/Sprite.h"

class Object;

// The settings, and the panels that open from them.
Object& BuildSettingsPanel(Object& parent);
Object& BuildLanguagePanel(Object& parent);
Object& BuildHelpPanel(Object& parent);
Object& BuildRatingPanel(Object& parent);

// Languages count from 1.
Sprite FlagSprite(int language);
