#include <SDL.h>

#include "bench/PeakMemory.h"

// Opens a window, shows one empty frame and ends at once.
int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* const window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_Renderer* const renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return EXIT_FAILURE;
  SDL_RenderClear(renderer);
  // Off screen, nothing is drawn until a pixel is asked for.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  SDL_RenderPresent(renderer);
  ExitWithPeakMemory();
}
