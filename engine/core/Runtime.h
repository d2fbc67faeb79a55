#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ports/InputEvent.h"
#include "engine/ports/Ports.h"

struct DrawList;

struct RunOptions {
  std::uint64_t seed = 1;
  bool developerKeys = false;
  std::string timeServer = "http://time.velmora.invalid";  // addresses without a closing slash
  std::string adServer = "http://ads.velmora.invalid";
};

// One run of the game. It owns the objects, the clock, the random numbers and every singleton and shared static,
// so destroying it and making another over the same store is a restart. One exists at a time.
class Runtime {
 public:
  Runtime(const Ports& ports, RunOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();

  const Ports& GetPorts() const { return ports_; }
  const RunOptions& Options() const { return options_; }

  // Queues an event for the next frame.
  void Push(const InputEvent& event);
  // Runs one frame that took `seconds`, up to and including the store's commit.
  void RunFrame(double seconds);
  // The picture of the last frame. A headless run need never ask.
  const DrawList& Draw();

  // Tells the components that the application has gone to the background, or is back.
  void SetPaused(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // How many engine-called steps an exception has ended.
  int ErrorCount() const;

 private:
  void DeliverHostMessages();
  void DeliverInput();
  void RunPhysicsSteps();

  Ports ports_;
  RunOptions options_;
  bool quitRequested_ = false;
};

inline const Ports& CurrentPorts() { return Runtime::Current().GetPorts(); }

// Writes a diagnostic line.
void Log(std::string_view line);
