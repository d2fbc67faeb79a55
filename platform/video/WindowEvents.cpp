/*
 * Turns SDL's event queue into the game's input events and keeps the closed and minimised flags.
 * Poll drains the queue and hands each event to InputOf, which maps pointer positions through the
 * letterbox and leaves key presses to KeyInput. WaitWhileMinimised loops on the flags that its own
 * calls to Poll renew.
 */
#include "platform/video/WindowEvents.h"

#include <optional>

#include "platform/video/Letterbox.h"
#include "platform/video/Window.h"

namespace {

// A signal does not always wake the wait for an event.
constexpr int kSignalCheckMilliseconds = 250;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_a, Key::A},           {SDLK_d, Key::D},
    {SDLK_p, Key::P},           {SDLK_s, Key::S},
    {SDLK_w, Key::W},           {SDLK_1, Key::Digit1},
    {SDLK_F10, Key::F10},
};

std::optional<InputEvent> KeyInput(const SDL_KeyboardEvent& event) {
  // A held key sends further key-down events marked as repeats; one press must give one input.
  if (event.repeat) return {};
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.sym) return InputEvent{.kind = InputEvent::Kind::KeyDown, .key = key};
  }
  return {};
}

std::optional<InputEvent> InputOf(const SDL_Event& event, const Letterbox& box) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent{InputEvent::Kind::PointerMove, box.ToScreenPoint(Vec2(event.motion.x, event.motion.y))};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return InputEvent{event.button.state == SDL_PRESSED ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                        box.ToScreenPoint(Vec2(event.button.x, event.button.y))};
    case SDL_KEYDOWN:
      return KeyInput(event.key);
    default:
      return {};
  }
}

}  // namespace

std::vector<InputEvent> WindowEvents::Poll() {
  std::vector<InputEvent> input;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    closed_ |= event.type == SDL_QUIT;
    // The box is made from the window's size in pointer units, not in pixels, because the mouse
    // coordinates come in those units too.
    if (const auto translated = InputOf(event, Letterbox(window_.Size()))) input.push_back(*translated);
  }
  minimised_ = (SDL_GetWindowFlags(&window_.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  return input;
}

void WindowEvents::WaitWhileMinimised() {
  while (minimised_ && !closed_) {
    // With a null event SDL leaves what arrived in the queue, so Poll still finds it. Input that
    // comes in meanwhile is dropped.
    SDL_WaitEventTimeout(nullptr, kSignalCheckMilliseconds);
    Poll();
  }
}
