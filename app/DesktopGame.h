#pragma once

#include <optional>

#include "app/Options.h"
#include "engine/draw/Atlas.h"
#include "platform/audio/MixerAudio.h"
#include "platform/files/AtlasIndex.h"
#include "platform/files/DiskFiles.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/HttpRouter.h"
#include "platform/standins/StandInHost.h"
#include "platform/store/SqliteStore.h"
#include "platform/system/DesktopSystem.h"
#include "platform/system/DeviceClock.h"
#include "platform/text/PangoText.h"
#include "platform/video/DisplayLoss.h"
#include "platform/video/FramePacer.h"
#include "platform/video/Window.h"
#include "platform/video/WindowEvents.h"
#include "platform/video/WindowRenderer.h"

// The game in its window, on the real ports.
class DesktopGame {
 public:
  // Throws, with one line that a player can act on, when the game cannot start.
  explicit DesktopGame(const Options& options);

  // Plays until the window is closed or the game quits.
  void Run();
  // Runs one frame that took so long, and shows it.
  void RunFrame(double seconds);

 private:
  void FitArtToWindow();
  void ShowFrame();
  void SleepWhileMinimised();

  DesktopSystem system_;
  DeviceClock clock_;
  DiskFiles files_;
  SqliteStore store_;
  // Made once the window stands, and ended before everything else by runEnder_. Declared before displayLoss_, which
  // can end it, so that it is there, made or not, for as long as displayLoss_ stands.
  std::optional<Runtime> runtime_;
  // The display is used between frames only: its events are read before a frame, and a frame is drawn after it is
  // committed. So when it is found gone, the run is ended as a close ends it, which commits what its end writes, and
  // the save is closed. Made before the window, so that the window's making and ending are covered as far as they
  // reach Xlib.
  DisplayLoss displayLoss_{[this] {
    runtime_.reset();
    store_.Close();
  }};
  // Before the window, so that its fonts are read while the window is made.
  PangoText text_;
  Window window_;
  WindowRenderer renderer_;
  WindowEvents events_{window_};
  MixerAudio audio_;
  CurlHttp network_;
  HttpRouter http_{network_};
  StandInHost host_{system_};
  Atlas atlas_;
  std::optional<ArtSet> artSet_;
  FramePacer pacer_;
  // Last, so that the run ends before the ports that it uses, also when the game fails to start after making it.
  struct RunEnder {
    std::optional<Runtime>& run;
    ~RunEnder() { run.reset(); }
  } runEnder_{runtime_};
};
