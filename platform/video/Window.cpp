#include "platform/video/Window.h"

#include <SDL_image.h>

#include <stdexcept>

namespace {

constexpr glm::ivec2 kSmallestSize{320, 180};
constexpr int kUsualRefreshRate = 60;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
const char* DesktopDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
  if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw std::runtime_error("no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

}  // namespace

Window::Video::Video(Kind kind) {
  const bool offscreen = kind == Kind::Offscreen;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DesktopDrivers(), SDL_HINT_OVERRIDE);
  // On the desktop SDL turns SIGINT and SIGTERM into a request to close the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_APP_NAME, "Velmora");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("no display to open a window on");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Kind kind, glm::ivec2 size) : video_(kind) {
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) ThrowSdlError("cannot open a window");
  if (kind == Kind::Desktop) SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_StopTextInput();  // nothing is typed, so no input method should take the keys
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::SetIcon(const std::filesystem::path& file) {
  if (const Surface icon{IMG_Load(file.c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
}
