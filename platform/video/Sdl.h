#pragma once

#include <SDL.h>

#include <string>

#include "platform/Owned.h"

inline constexpr int kBytesPerPixel = 4;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The same pixels as red, green, blue and alpha bytes in tight rows. Empty stays empty.
Surface AsRgba(Surface surface);

// Throws `what`, followed by SDL's reason.
[[noreturn]] void ThrowSdlError(const std::string& what);
