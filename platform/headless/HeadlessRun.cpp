#include "platform/headless/HeadlessRun.h"

#include <cmath>

#include "platform/files/AtlasIndex.h"
#include "platform/files/FileAccess.h"
#include "platform/files/Folders.h"
#include "platform/standins/StandInServers.h"
#include "platform/store/SqliteStore.h"
#include "platform/video/Window.h"
#include "platform/video/WindowRenderer.h"

namespace {

// Frames run far faster than real time, and would leave a real server no time to answer.
constexpr int kNetworkWaitMilliseconds = 2;

// Rounds to the nearest frame rather than down, so a quotient a hair under a whole number loses
// none: 1 second gives 50 frames.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / HeadlessRun::kFrameSeconds)); }

float DensityOf(glm::ivec2 windowSize) { return Letterbox(windowSize).Scale().x; }

}  // namespace

HeadlessRun::HeadlessRun(HeadlessOptions options, Wiring wiring)
    : files(FindResourceFolder(), options.dataFolder), options_(std::move(options)), wiring_(std::move(wiring)) {
  system.language = options_.language;
  OpenStore();
  // The save must be in the store before Start(), since the first runtime is built over that
  // store.
  if (!options_.save.empty()) Store().Commit({.writes = options_.save});
  if (options_.art) LoadAtlasIndex(atlas, files, ArtSetFor(DensityOf(options_.windowSize)));
  if (options_.standIns) ServeStandIns(http, GetPorts());
  Start();
}

// Defaulted here, where Window and WindowRenderer are complete types, which unique_ptr needs in
// order to delete them.
HeadlessRun::~HeadlessRun() = default;

void HeadlessRun::OpenStore() {
  // The old store goes before another opens on the same folder; a plain assignment would build the
  // new one first.
  diskStore_.reset();
  if (!options_.dataFolder.empty()) diskStore_ = std::make_unique<SqliteStore>(options_.dataFolder, system);
}

StorePort& HeadlessRun::Store() { return diskStore_ ? *diskStore_ : memoryStore; }

Ports HeadlessRun::GetPorts() { return {clock, system, Store(), http, files, host, audio, text, atlas}; }

void HeadlessRun::Start() {
  if (options_.standIns) host.standIn.emplace(system);
  runtime_ = std::make_unique<Runtime>(GetPorts(), options_.run);
  if (wiring_) wiring_(*runtime_);
}

void HeadlessRun::Restart() {
  // Taken while the old runtime still exists, because its errors are added to the earlier ones: 2
  // before and 3 now carry over as 5.
  earlierErrors_ = ErrorCount();
  runtime_.reset();
  // Nothing that was on its way to the old run may reach the new one.
  http.Poll();
  host.outbox.clear();
  audio.loops.clear();
  OpenStore();
  Start();
}

PrefMap HeadlessRun::Saved() { return Store().Load(); }

int HeadlessRun::ErrorCount() const { return earlierErrors_ + (runtime_ ? runtime_->ErrorCount() : 0); }

bool HeadlessRun::QuitRequested() const {
  return runtime_->QuitRequested() || (host.standIn && host.standIn->WantsToQuit());
}

void HeadlessRun::Step(int frames, double secondsEach) {
  for (int frame = 0; frame < frames; ++frame) {
    network_.AwaitActivity(kNetworkWaitMilliseconds);
    clock.Advance(std::chrono::duration<double>(secondsEach));
    runtime_->RunFrame(secondsEach);
  }
}

void HeadlessRun::RunFor(double seconds) { Step(FramesIn(seconds)); }

bool HeadlessRun::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is checked before the first frame and again after the last, so a limit of 0
  // tests once and runs nothing, and 10 seconds allows 500 frames.
  for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

void HeadlessRun::Press(Vec2 screenPoint) { runtime_->Push({InputEvent::Kind::PointerDown, screenPoint}); }

void HeadlessRun::Move(Vec2 screenPoint) { runtime_->Push({InputEvent::Kind::PointerMove, screenPoint}); }

void HeadlessRun::Release(Vec2 screenPoint) { runtime_->Push({InputEvent::Kind::PointerUp, screenPoint}); }

void HeadlessRun::PressKey(Key key) { runtime_->Push({.kind = InputEvent::Kind::KeyDown, .key = key}); }

void HeadlessRun::SendHostMessage(std::string method, std::string argument, std::string object) {
  host.outbox.push_back({std::move(object), std::move(method), std::move(argument)});
}

void HeadlessRun::Tap(Vec2 screenPoint) {
  Press(screenPoint);
  Step();
  Release(screenPoint);
  Step();
}

const DrawList& HeadlessRun::Draw() {
  text.BeginFrame(DensityOf(options_.windowSize));
  return runtime_->Draw();
}

WindowRenderer& HeadlessRun::GetRenderer() {
  // The window comes first, as the renderer is built on its handle.
  if (!window_) window_ = std::make_unique<Window>(Window::Kind::Offscreen, options_.windowSize);
  if (!renderer_) renderer_ = std::make_unique<WindowRenderer>(window_->Handle(), files.ResourceFolder(), system);
  return *renderer_;
}

Picture HeadlessRun::Photograph() {
  GetRenderer().Draw(Draw());
  return renderer_->ReadBack();
}

void HeadlessRun::Photograph(const std::filesystem::path& pngFile) {
  if (!ReplaceFile(pngFile, files.EncodePicture(Photograph(), FilePort::PictureFormat::Png))) {
    throw std::runtime_error("cannot write " + pngFile.string());
  }
}
