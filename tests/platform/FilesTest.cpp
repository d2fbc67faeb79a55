/*
 * Tests how files and pictures from outside are handled: which names may be read and written in
 * the data folder, which encoded pictures are decoded, and how large ones are shrunk. The picture
 * tests build their input in memory, mostly with Gradient, and send it through the encoder and
 * decoder or through ScaledToFit. The limits are probed from just past their edge, so a changed
 * limit shows up here.
 */
#include <gmock/gmock.h>

#include <array>

#include "platform/files/DiskFiles.h"
#include "platform/files/PictureCodec.h"
#include "platform/files/PictureScaling.h"
#include "tests/support/Folders.h"

namespace {

using Format = FilePort::PictureFormat;

// White and opaque, except that each third pixel has its red set to its own index modulo 251:
// pixel 3 gets 3, pixel 252 gets 1. Neighbours differ, so shifted or swapped pixels are noticed.
Picture Gradient(int width, int height) {
  Picture picture{width, height};
  picture.rgba.resize(static_cast<std::size_t>(width) * height * 4, 255);
  for (std::size_t at = 0; at < picture.rgba.size(); at += 4 * 3) picture.rgba[at] = at / 4 % 251;
  return picture;
}

TEST(Files, DataNamesCannotLeaveTheFolderOrTouchTheSave) {
  const TemporaryFolder outside;
  const std::filesystem::path data = outside.Path() / "data";
  std::filesystem::create_directories(data / "inner");
  DiskFiles files({}, data);
  // The empty name, steps upwards, an absolute path, a path into a subfolder, the save and its
  // log, an existing folder, and a name with a NUL inside, which a C function would cut to "cut".
  // The length 8 is given because a plain literal would end at that NUL.
  const std::string names[] = {"",        "..",          "../escaped", outside.Path() / "escaped", "inner/x",
                               "save.db", "save.db-wal", "inner",      std::string("cut\0.png", 8)};
  for (const std::string& name : names) {
    EXPECT_FALSE(files.WriteData(name, "x")) << name;
    EXPECT_FALSE(files.ReadData(name)) << name;
  }
  EXPECT_TRUE(files.WriteData("icon.png", "a longer first version"));
  // The second text is shorter, so a write that did not replace the whole file would leave the
  // tail of the first.
  EXPECT_TRUE(files.WriteData("icon.png", "second"));
  EXPECT_EQ(files.ReadData("icon.png"), "second");

  std::vector<std::string> left;
  // The walk starts above the data folder, so a file that escaped it is seen too, as is a
  // temporary file left behind by a write.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(outside.Path())) {
    left.push_back(entry.path().filename());
  }
  EXPECT_THAT(left, testing::UnorderedElementsAre("data", "inner", "icon.png"));
}

TEST(Files, PicturesSurviveEncoding) {
  Picture picture = Gradient(33, 7);
  // The alpha of the first pixel. PNG has to bring back partial transparency exactly.
  picture.rgba[3] = 40;
  EXPECT_EQ(DecodeUntrustedPicture(EncodePictureAs(picture, Format::Png)).value().rgba, picture.rgba);

  const Picture orange{1, 1, {250, 120, 10, 255}};
  const Picture decoded = DecodeUntrustedPicture(EncodePictureAs(orange, Format::Jpeg)).value();
  ASSERT_EQ(decoded.rgba.size(), 4);
  // JPEG loses a little, hence the tolerance; its alpha has to come back as opaque.
  for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(decoded.rgba[channel], orange.rgba[channel], 4);
}

TEST(Files, CutHugeAndForeignPicturesAreRefused) {
  for (const Format format : {Format::Png, Format::Jpeg}) {
    const std::string whole = EncodePictureAs(Gradient(40, 40), format);
    ASSERT_TRUE(DecodeUntrustedPicture(whole));
    for (std::size_t length = 0; length < whole.size(); ++length) {
      // Each proper beginning of the file is refused, from the empty string to all but the last
      // byte, so a half-loaded picture is not shown.
      ASSERT_FALSE(DecodeUntrustedPicture(whole.substr(0, length))) << length;
    }
    // The picture at the front is still whole; the padding alone takes the data past the limit on
    // bytes.
    EXPECT_FALSE(DecodeUntrustedPicture(whole + std::string(kMaxPictureBytes, ' ')));
    EXPECT_FALSE(DecodeUntrustedPicture(EncodePictureAs(Gradient(kMaxPictureSide + 1, 1), format)));
    // One column more than a square of 2048, so 4,196,352 pixels instead of 4,194,304.
    EXPECT_FALSE(DecodeUntrustedPicture(EncodePictureAs(Gradient(2049, 2048), format)));
  }
  EXPECT_FALSE(DecodeUntrustedPicture(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"));
}

TEST(Files, LongPicturesAreScaledDownToTheirSideKeepingTheirShape) {
  struct Case {
    int width, height, largestSide, scaledWidth, scaledHeight;
  };
  // The short side is rounded and is at least 1: 300 * 512 / 4000 = 38.4 gives 38, 3 * 2048 / 4096
  // = 1.5 gives 2, and 1 * 512 / 4096 = 0.125 gives 1. The last two cases fit already and keep
  // their size.
  const Case cases[] = {
      {1024, 1024, 512, 512, 512}, {2560, 1440, 2048, 2048, 1152}, {1440, 2560, 1024, 576, 1024},
      {4000, 300, 512, 512, 38},   {3, 4096, 2048, 2, 2048},       {4096, 1, 512, 512, 1},
      {512, 100, 512, 512, 100},   {20, 30, 2048, 20, 30},
  };
  for (const Case& in : cases) {
    const Picture picture = Gradient(in.width, in.height);
    const Picture scaled = ScaledToFit(picture, in.largestSide);
    EXPECT_EQ(std::pair(scaled.width, scaled.height), std::pair(in.scaledWidth, in.scaledHeight))
        << in.width << " by " << in.height;
    EXPECT_EQ(scaled.rgba.size(), std::size_t(scaled.width) * scaled.height * 4);
    if (std::max(in.width, in.height) <= in.largestSide) {
      // A picture that fits must come back byte for byte, without a pass through the scaler's
      // rounding.
      EXPECT_EQ(scaled.rgba, picture.rgba);
    }
  }
}

// Each new pixel is the average of those it covers, as they are seen: a clear pixel lends it no colour.
TEST(Files, ScalingDownAveragesThePixelsThatEachNewOneCovers) {
  constexpr int kSide = 64, kShrink = 4;
  using Pixel = std::array<int, 4>;
  const auto paint = [](const auto& colourAt) {
    Picture picture{kSide, kSide};
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        for (const int channel : colourAt(x, y)) picture.rgba.push_back(static_cast<std::uint8_t>(channel));
      }
    }
    return picture;
  };
  const auto pixelAt = [](const Picture& picture, int index) {
    return Pixel{picture.rgba[index * 4], picture.rgba[index * 4 + 1], picture.rgba[index * 4 + 2],
                 picture.rgba[index * 4 + 3]};
  };
  // One white pixel in each block of four by four, on black; and red columns between clear blue ones.
  const Picture dots = paint([](int x, int y) {
    return x % kShrink == 0 && y % kShrink == 0 ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
  });
  const Picture stripes = paint([](int x, int) { return x % 2 == 0 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 0}; });
  const Picture grey = ScaledToFit(dots, kSide / kShrink), faintRed = ScaledToFit(stripes, kSide / kShrink);
  // One white pixel in sixteen gives 255 / 16, about 16. The stripes are half opaque, so alpha is
  // about 128, yet the red stays at 255: a plain average of the channels would halve it and mix in
  // the blue of the clear pixels.
  const Pixel expected[] = {{16, 16, 16, 255}, {255, 0, 0, 128}};
  for (int index = 0; index < grey.width * grey.height; ++index) {
    const Pixel seen[] = {pixelAt(grey, index), pixelAt(faintRed, index)};
    for (int picture = 0; picture < 2; ++picture) {
      for (int channel = 0; channel < 4; ++channel) {
        ASSERT_NEAR(seen[picture][channel], expected[picture][channel], 2) << picture << " at " << index;
      }
    }
  }
}

}  // namespace
