/*
 * Converts surfaces to RGBA32 and throws SDL's errors; a failed conversion comes back empty, as an
 * empty input does.
 */
#include "platform/video/Sdl.h"

#include <stdexcept>

Surface AsRgba(Surface surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void ThrowSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
