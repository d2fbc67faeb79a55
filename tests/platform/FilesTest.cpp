#include <gmock/gmock.h>

#include "platform/files/DiskFiles.h"
#include "platform/files/PictureCodec.h"
#include "tests/support/Folders.h"

namespace {

using Format = FilePort::PictureFormat;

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
  const std::string names[] = {"",        "..",          "../escaped", outside.Path() / "escaped", "inner/x",
                               "save.db", "save.db-wal", "inner",      std::string("cut\0.png", 8)};
  for (const std::string& name : names) {
    EXPECT_FALSE(files.WriteData(name, "x")) << name;
    EXPECT_FALSE(files.ReadData(name)) << name;
  }
  EXPECT_TRUE(files.WriteData("icon.png", "a longer first version"));
  EXPECT_TRUE(files.WriteData("icon.png", "second"));
  EXPECT_EQ(files.ReadData("icon.png"), "second");

  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(outside.Path())) {
    left.push_back(entry.path().filename());
  }
  EXPECT_THAT(left, testing::UnorderedElementsAre("data", "inner", "icon.png"));
}

TEST(Files, PicturesSurviveEncoding) {
  Picture picture = Gradient(33, 7);
  picture.rgba[3] = 40;
  EXPECT_EQ(DecodeUntrustedPicture(EncodePictureAs(picture, Format::Png)).value().rgba, picture.rgba);

  const Picture orange{1, 1, {250, 120, 10, 255}};
  const Picture decoded = DecodeUntrustedPicture(EncodePictureAs(orange, Format::Jpeg)).value();
  ASSERT_EQ(decoded.rgba.size(), 4);
  for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(decoded.rgba[channel], orange.rgba[channel], 4);
}

TEST(Files, CutHugeAndForeignPicturesAreRefused) {
  for (const Format format : {Format::Png, Format::Jpeg}) {
    const std::string whole = EncodePictureAs(Gradient(40, 40), format);
    ASSERT_TRUE(DecodeUntrustedPicture(whole));
    for (std::size_t length = 0; length < whole.size(); ++length) {
      ASSERT_FALSE(DecodeUntrustedPicture(whole.substr(0, length))) << length;
    }
    EXPECT_FALSE(DecodeUntrustedPicture(whole + std::string(kMaxPictureBytes, ' ')));
    EXPECT_FALSE(DecodeUntrustedPicture(EncodePictureAs(Gradient(kMaxPictureSide + 1, 1), format)));
    EXPECT_FALSE(DecodeUntrustedPicture(EncodePictureAs(Gradient(2049, 2048), format)));
  }
  EXPECT_FALSE(DecodeUntrustedPicture(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"));
}

}  // namespace
