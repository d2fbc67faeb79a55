/*
 * Renders into an offscreen window and reads the pixels back, to check blending, the reuse of
 * unchanged batches, partial uploads and the lifetime of textures. Cover adds a quad to the frame
 * under construction, Show draws that frame and keeps the result, and Pixel looks at one column of
 * it. Two further tests compare the QOI reader with SDL_image and check how window events become
 * input.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstring>

#include "engine/draw/DrawList.h"
#include "platform/files/FileAccess.h"
#include "platform/files/PictureCodec.h"
#include "platform/headless/RecordingSystem.h"
#include "platform/video/QoiReader.h"
#include "platform/video/Window.h"
#include "platform/video/WindowEvents.h"
#include "platform/video/WindowRenderer.h"
#include "tests/support/Folders.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

auto IsColour(int r, int g, int b) { return ElementsAre(DoubleNear(r, 2), DoubleNear(g, 2), DoubleNear(b, 2)); }

// The screen is shown at a quarter, between bars 40 pixels wide.
class VideoTest : public testing::Test {
 protected:
  // Adds two triangles that reach a tenth of the screen past each edge, so that the bars show
  // whether drawing is clipped. The batch starts at the present number of vertices, hence it is
  // added before them. It holds a pointer, so the texture must outlive the next Show.
  void Cover(const Texture& texture, Color32 color = {}) {
    frame_.batches.push_back({&texture, frame_.vertices.size(), 6});
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)}) {
      frame_.vertices.push_back({(uv * 1.2f - 0.1f) * kScreenSize, color, uv});
    }
  }

  void Show() {
    // Leaves an empty frame behind, so each Show starts afresh; without a Cover before it, nothing
    // is drawn but the background.
    renderer_.Draw(std::exchange(frame_, {}));
    shown_ = renderer_.ReadBack();
  }

  // The red, green and blue of one pixel in row 90, half way down the window.
  std::vector<double> Pixel(int x) const {
    const auto pixel = shown_.rgba.begin() + (90 * shown_.width + x) * 4;
    return {pixel, pixel + 3};
  }

  // The texture carries just a file name; the renderer has to load the pixels from the folder it
  // was given.
  Texture FromFile(const char* name, const Picture& picture, bool opaque) {
    ReplaceFile(folder_.Path() / name, EncodePictureAs(picture, FilePort::PictureFormat::Png));
    return {.file = name, .opaque = opaque};
  }

  TemporaryFolder folder_;
  RecordingSystem system_;
  // The window must exist before the renderer, which takes its handle, and must go after it.
  Window window_{Window::Kind::Offscreen, {400, 180}};
  WindowRenderer renderer_{window_.Handle(), folder_.Path(), system_};
  DrawList frame_;
  Picture shown_;
};

TEST_F(VideoTest, BlendsPremultipliedAndKeepsToTheScreen) {
  const Texture blue = FromFile("blue.png", {1, 1, {0, 0, 200, 255}}, true);
  const Texture halfRed = FromFile("red.png", {1, 1, {200, 0, 0, 128}}, false);
  const Texture white{.picture = {1, 1, {255, 255, 255, 255}}};
  Cover(blue);
  Cover(halfRed);
  Cover(white, {0, 60, 0, 0});  // light
  Show();
  // The red counts as 200 * 128 / 255, about 100, and lets through about half of the 200 blue. The
  // light has no alpha, so it adds 60 green and hides nothing. Columns 40 and 359 are the first
  // and last of the screen; 39 and 360 already belong to the bars.
  for (const int x : {40, 359}) EXPECT_THAT(Pixel(x), IsColour(100, 60, 100));
  for (const int x : {39, 360}) EXPECT_THAT(Pixel(x), IsColour(kBarColor.r, kBarColor.g, kBarColor.b));

  Cover(white);
  Cover(blue, {128, 128, 128, 128});  // a fading backdrop
  Show();
  // White keeps 255 * 127 / 255 = 127 and blue adds 200 * 128 / 255, about 100: 127, 127, 227.
  EXPECT_THAT(Pixel(200), IsColour(127, 127, 227));
}

// From the second frame on, the bottom batches that stay as they were are shown from a texture made of them.
TEST_F(VideoTest, BottomBatchesThatStayAsTheyWereLookTheSameAndStillFollowAChange) {
  const Texture blue = FromFile("blue.png", {1, 1, {0, 0, 200, 255}}, true);
  const Texture halfRed = FromFile("red.png", {1, 1, {200, 0, 0, 128}}, false);
  const Texture white{.picture = {1, 1, {255, 255, 255, 255}}};
  const auto drawFrame = [&](Color32 light) {
    Cover(blue);
    Cover(halfRed);
    Cover(white, light);
    Show();
    return shown_.rgba;
  };
  const std::vector<std::uint8_t> first = drawFrame({0, 60, 0, 0});
  // Compared exactly, not within a tolerance: a viewer must not see the moment when the batches
  // are replaced by the texture made of them.
  for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(drawFrame({0, 60, 0, 0}), first) << frame;
  EXPECT_THAT(Pixel(200), IsColour(100, 60, 100));

  drawFrame({0, 0, 60, 0});  // the light is a bottom batch too
  // 100 of blue and 60 of light make 160; the green of the earlier frames must be gone.
  EXPECT_THAT(Pixel(200), IsColour(100, 0, 160));
  // Now the frame is shorter than what was kept, so the red and the light may not linger.
  Cover(blue);
  Show();
  EXPECT_THAT(Pixel(200), IsColour(0, 0, 200));
}

TEST_F(VideoTest, UploadsJustWhatChangedWhenItIsTold) {
  Texture page{.picture = {2, 1, {10, 0, 0, 255, 10, 0, 0, 255}}};
  Cover(page);
  Show();

  page.picture.rgba[0] = page.picture.rgba[4] = 250;
  // Both pixels were altered in memory, but just the right one is listed. The left one staying at
  // 10 on the screen proves that nothing else was uploaded.
  page.changes = {{1, 0, 1, 1}};
  ++page.revision;
  Cover(page);
  Show();
  EXPECT_THAT(Pixel(45), IsColour(10, 0, 0));
  EXPECT_THAT(Pixel(355), IsColour(250, 0, 0));

  // The list holds one change for two steps of the revision, so the renderer must upload the whole
  // picture, and the left pixel catches up.
  page.revision += 2;  // more than the changes account for
  Cover(page);
  Show();
  EXPECT_THAT(Pixel(45), IsColour(250, 0, 0));
}

TEST_F(VideoTest, KeepsAnUnusedPageUntilTheSceneChanges) {
  const Picture grey{1, 1, {90, 90, 90, 255}};
  const Texture page = FromFile("page.png", grey, false);
  const Texture backdrop = FromFile("backdrop.png", grey, true);
  Cover(page);
  Show();
  // With the file gone, drawing the page again works only if its texture was kept through the
  // frame that did not use it.
  std::filesystem::remove(folder_.Path() / page.file);
  Show();
  Cover(page);
  EXPECT_NO_THROW(Show());

  // An opaque backdrop not seen before stands for a new scene. The page is not part of it and is
  // dropped, so the next use has to read the deleted file and fails.
  Cover(backdrop);
  Show();
  Cover(page);
  EXPECT_THAT([&] { Show(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("page.png")));
}

TEST(QoiReader, AgreesWithTheLibraryOnARealPageWholeAndByBandsAndRefusesACutOne) {
  const std::filesystem::path file = BuildFolder() / "resources/art/1.5x/home/0.qoi";
  const Surface whole = AsRgba(Surface(IMG_Load(file.c_str())));
  ASSERT_TRUE(whole);
  QoiReader reader(file);
  ASSERT_EQ(glm::ivec2(reader.Width(), reader.Height()), glm::ivec2(whole->w, whole->h));
  std::vector<Color32> row(whole->w);
  for (int y = 0; y < whole->h; ++y) {
    reader.Read(row);
    ASSERT_EQ(std::memcmp(row.data(), static_cast<char*>(whole->pixels) + y * whole->pitch, whole->pitch), 0) << y;
  }
  // With a single band the loop below would prove nothing new.
  ASSERT_GT(reader.Bands(), 1);
  // From the last band to the first, with a new reader for each, so that no band can lean on
  // pixels decoded before it.
  for (int band = reader.Bands() - 1; band >= 0; --band) {
    QoiReader bandReader(file, band);
    const int top = band * bandReader.RowsPerBand();
    // The last band may have fewer rows than the others.
    for (int y = top; y < std::min(whole->h, top + bandReader.RowsPerBand()); ++y) {
      bandReader.Read(row);
      ASSERT_EQ(std::memcmp(row.data(), static_cast<char*>(whole->pixels) + y * whole->pitch, whole->pitch), 0) << y;
    }
  }

  const TemporaryFolder folder;
  ReplaceFile(folder.Path() / "cut.qoi", TryReadFile(file)->substr(0, 1000));
  // Room for all rows, so that one Read asks for the whole picture and has to run past the 1000
  // bytes that are left.
  row.resize(row.size() * whole->h);
  EXPECT_THROW(QoiReader(folder.Path() / "cut.qoi").Read(row), std::runtime_error);
}

TEST_F(VideoTest, EventsArriveAsScreenPointsAndKeys) {
  SDL_Event events[] = {
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 50, .y = 20}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}},
      {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = 30, .y = 180}},
      {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F10}}},
      {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_F10}}},
      {.type = SDL_QUIT},
  };
  for (SDL_Event& event : events) SDL_PushEvent(&event);
  WindowEvents windowEvents(window_);
  using testing::FieldsAre, testing::_;
  // Window pixels lose the 40 of the bar and are multiplied by 4: (50, 20) becomes (40, 80). A
  // release over the bar, at 30, becomes -40 and is still reported, so no press is left hanging.
  // The right button and the repeated key yield nothing, and the quit shows up through Closed
  // instead.
  EXPECT_THAT(windowEvents.Poll(), ElementsAre(FieldsAre(InputEvent::Kind::PointerDown, Vec2(40, 80), _),
                                               FieldsAre(InputEvent::Kind::PointerUp, Vec2(-40, 720), _),
                                               FieldsAre(InputEvent::Kind::KeyDown, _, Key::F10)));
  EXPECT_TRUE(windowEvents.Closed());
}

}  // namespace
