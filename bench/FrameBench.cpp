#include <algorithm>
#include <memory>

#include "bench/Levels.h"
#include "bench/Measure.h"
#include "engine/draw/DrawList.h"
#include "platform/video/Window.h"
#include "platform/video/WindowRenderer.h"

namespace {

// By then a level's art has been uploaded and the driver has compiled its shaders, as in any level's first seconds.
constexpr int kWarmUpFrames = 10;
// Half a minute of play for each seed: drawn, a whole level would take many minutes.
constexpr int kFramesDrawn = 1500;

// A level's first batch is its ground.
DrawList GroundOf(const DrawList& frame) {
  const DrawList::Batch ground = frame.batches.at(0);
  return {.vertices = {frame.vertices.data(), frame.vertices.data() + ground.count}, .batches = {ground}};
}

// One full-screen picture a frame, drawn in a window of its own, so that the game's renderer sees only the game's
// frames, one after another, as it does in play.
class PictureWindow {
 public:
  explicit PictureWindow(HeadlessGame& game)
      : window_(Window::Kind::Offscreen, glm::ivec2(kScreenSize)),
        renderer_(window_.Handle(), game.files.ResourceFolder(), game.system) {}

  void Show(const DrawList& picture) {
    renderer_.Draw(picture);
    renderer_.Present();
  }

 private:
  Window window_;
  WindowRenderer renderer_;
};

void BusiestLevelDrawn() {
  std::vector<double> frames;
  std::vector<double> floors;
  std::size_t switches = 0;
  for (int seed = 1; seed <= 3; ++seed) {
    int count = 0;
    std::unique_ptr<PictureWindow> pictureWindow;
    // The two take turns, so that whatever else the machine is doing weighs on both.
    PlayBusiestLevel(seed, kFramesDrawn, [&](HeadlessGame& game) {
      const DrawList* drawn = nullptr;
      const double frame = Milliseconds([&] {
        game.Step();
        drawn = &game.Draw();
        Show(game, *drawn);
      });
      if (!pictureWindow) pictureWindow = std::make_unique<PictureWindow>(game);
      const DrawList ground = GroundOf(*drawn);
      const double floor = Milliseconds([&] { pictureWindow->Show(ground); });
      switches = std::max(switches, drawn->batches.size());
      if (++count <= kWarmUpFrames) return;
      frames.push_back(frame);
      floors.push_back(floor);
    });
  }
  Record({"a frame of the busiest level / of one full-screen picture", "ms", Median(frames), Median(floors),
          5 * Median(floors)});
  Record({"the most texture switches in a frame", "", static_cast<double>(switches), 0, 16});
  Record({"the slowest 1 % of frames / the median", "ms", Quantile(frames, 0.99), Median(frames), 3 * Median(frames)});
}
FIGURES(BusiestLevelDrawn);

}  // namespace
