#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Screen.h"
#include "platform/headless/HeadlessFiles.h"
#include "platform/headless/MemoryStore.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHost.h"
#include "platform/headless/RecordingHttp.h"
#include "platform/headless/RecordingSystem.h"
#include "platform/headless/SettableClock.h"
#include "platform/net/CurlHttp.h"
#include "platform/text/PangoText.h"

class WindowRenderer;
class Window;

struct HeadlessOptions {
  RunOptions run;
  PrefMap save;                      // laid down before the first start
  std::filesystem::path dataFolder;  // when set, the real store and data files are used, in this folder
  std::string language = "en";       // the device's
  glm::ivec2 windowSize{kScreenSize};
  bool art = true;       // whether the atlas holds the game's sprites
  bool standIns = true;  // whether the host and the default servers answer
};

// A run with no window and no sound device, stepped by hand. Its ports are open to be set and looked at, and they
// outlast a restart. Fonts, OpenGL and the network are started only when first needed.
class HeadlessRun {
 public:
  static constexpr double kFrameSeconds = 0.02;

  // Is called with each new runtime, before its first frame.
  using Wiring = std::function<void(Runtime&)>;

  explicit HeadlessRun(HeadlessOptions options = {}, Wiring wiring = {});
  ~HeadlessRun();
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  Runtime& GetRuntime() { return *runtime_; }
  // Ends the run and begins another over the same store.
  void Restart();
  // What the store holds.
  PrefMap Saved();
  // Over all runs so far.
  int ErrorCount() const;
  // By the game itself, or by the host on its behalf.
  bool QuitRequested() const;

  // The device's clock moves with the frames.
  void Step(int frames = 1, double secondsEach = kFrameSeconds);
  void RunFor(double seconds);
  // Whether the condition came true within the limit.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);

  // Input reaches the game in the next frame; none of these runs one.
  void Press(Vec2 screenPoint);
  void Move(Vec2 screenPoint);
  void Release(Vec2 screenPoint);
  void PressKey(Key key);
  void SendHostMessage(std::string method, std::string argument = {}, std::string object = "SystemNotify");
  // Runs two frames: one with the press and one with the release.
  void Tap(Vec2 screenPoint);

  // The last frame's triangles, with real text and without OpenGL.
  const DrawList& Draw();
  // The last frame as the window would show it.
  Picture Photograph();
  void Photograph(const std::filesystem::path& pngFile);
  // The real renderer, on a window off screen.
  WindowRenderer& GetRenderer();

 private:
  CurlHttp network_;

 public:
  SettableClock clock;
  RecordingSystem system;
  MemoryStore memoryStore;  // unused when there is a data folder
  RecordingHttp http{network_};
  HeadlessFiles files;
  RecordingHost host;
  RecordingAudio audio;
  PangoText text;
  Atlas atlas;

 private:
  void OpenStore();
  StorePort& Store();
  Ports GetPorts();
  void Start();

  HeadlessOptions options_;
  Wiring wiring_;
  std::unique_ptr<StorePort> diskStore_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<WindowRenderer> renderer_;
  std::unique_ptr<Runtime> runtime_;
  int earlierErrors_ = 0;
};
