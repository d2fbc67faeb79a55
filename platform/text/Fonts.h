#pragma once

#include <pango/pango.h>

#include "platform/Owned.h"

inline constexpr const char* kDosis = "Dosis";
inline constexpr const char* kComfortaa = "Comfortaa";

// Starts reading the game's font files on a thread of their own, which takes a while. The first font context waits for
// them.
void StartReadingFonts();

// A Pango context that knows the game's own font files and no others, so that text looks the same on every machine
// and no time goes into the system's font list. Nothing is hinted: a layout holds at any size. Throws when a font is
// not installed.
Owned<PangoContext, g_object_unref> CreateFontContext();
