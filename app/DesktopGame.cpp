/*
 * Builds the desktop game from its ports and drives its loop. Each turn pushes the waiting input
 * into the runtime, runs it for the seconds that the pacer returned after the turn before, then
 * draws, or blocks while the window is minimised.
 */
#include "app/DesktopGame.h"

#include <ctime>
#include <utility>

#include "app/Wiring.h"
#include "platform/files/Folders.h"
#include "platform/standins/StandInServers.h"

namespace {

// Goes on while the computer sleeps, and cannot be set.
std::int64_t SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec;
}

}  // namespace

DesktopGame::DesktopGame(const Options& options)
    : files_(FindResourceFolder(), options.dataFolder),
      store_(options.dataFolder, system_),
      window_(Window::Kind::Desktop, options.windowSize),
      renderer_(window_.Handle(), files_.ResourceFolder(), system_),
      audio_(files_.ResourceFolder(), system_) {
  // Made in the body, where all the port members already stand. The atlas index is loaded before
  // WireGame asks for the first scene.
  runtime_.emplace(Ports{clock_, system_, store_, http_, files_, host_, audio_, text_, atlas_}, options.run);
  window_.SetIcon(files_.ResourceFolder() / "Icon" / "velmora.svg");
  text_.LoadFonts();
  FitArtToWindow();
  ServeStandIns(http_, runtime_->GetPorts());
  WireGame(*runtime_);
}

void DesktopGame::Run() {
  pacer_.Restart();
  double seconds = 0;
  while (!events_.Closed() && !runtime_->QuitRequested() && !host_.WantsToQuit()) {
    RunFrame(seconds);
    seconds = pacer_.NextFrame(window_.RefreshRate());
  }
}

void DesktopGame::RunFrame(double seconds) {
  for (const InputEvent& event : events_.Poll()) runtime_->Push(event);
  runtime_->RunFrame(seconds);
  if (events_.Minimised()) {
    SleepWhileMinimised();
  } else {
    ShowFrame();
  }
}

void DesktopGame::FitArtToWindow() {
  const ArtSet wanted = ArtSetFor(renderer_.Density());
  // The exchange stores the wanted set and returns the old one, so the index is loaded only on a
  // change. On the first call the optional is empty, which differs from every set.
  if (std::exchange(artSet_, wanted) != wanted) LoadAtlasIndex(atlas_, files_, wanted);
}

void DesktopGame::ShowFrame() {
  FitArtToWindow();
  text_.BeginFrame(renderer_.Density());
  renderer_.Draw(runtime_->Draw());
  renderer_.Present();
}

void DesktopGame::SleepWhileMinimised() {
  const std::int64_t left = SecondsSinceBoot();
  runtime_->SetPaused(true);
  audio_.SetPaused(true);
  events_.WaitWhileMinimised();
  // Closed while minimised: both stay paused, and Run's condition ends the loop.
  if (events_.Closed()) return;
  audio_.SetPaused(false);
  runtime_->SetPaused(false);
  // Whole seconds: left at 1000 and back at 1600 reports 600.
  host_.ReportResume(SecondsSinceBoot() - left);
  pacer_.Restart();
}
