/*
 * Draws small SVG sources through the two atlas steps and checks the pixels and measures that come
 * out, then tests QOI pages and rectangle packing by themselves. In the fixture, Source writes an
 * SVG, and Build draws the sprites, packs the sheet and parses its index into entries that read
 * pixels from the page files. One cache folder serves every Build of a test, so a second Build
 * shows whether a changed source is drawn afresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <sstream>

#include "platform/video/QoiReader.h"
#include "tests/support/Folders.h"
#include "tools/atlas/Files.h"
#include "tools/atlas/Packing.h"
#include "tools/atlas/Steps.h"

namespace atlas {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// Runs both steps on small sources and reads the result back as the game would.
class AtlasTest : public testing::Test {
 protected:
  struct Entry {
    // Coordinates count from the sprite's own box, so -1 or the box's width reads the page just
    // outside it.
    Pixel At(int x, int y) const { return ReadImage(page).At(box.x + x, box.y + y); }

    std::filesystem::path page;
    bool opaque = false;
    Box box;
    std::array<float, 12> measures{};
  };

  void Source(const std::string& name, const std::string& attributes, const std::string& body) {
    WriteFile(folders_.sources / "s" / (name + ".svg"),
              "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>");
  }

  // The density only picks which index is read; neither step is told of it.
  std::map<std::string, Entry> Build(const std::vector<std::string>& sprites, const std::string& density = "1.5x") {
    for (const std::string& sprite : sprites) DrawSprite(folders_, sprite, cache_.Path());
    PackSheet(folders_, root_.Path() / "art", "s", sprites);

    std::map<std::string, Entry> entries;
    std::istringstream index(ReadFile(folders_.work / ("s." + density + ".tsv")));
    // Kept outside the loop because a page line sets the page and its opacity for the sprite lines
    // after it. The page's size lands in the box until the next sprite line overwrites it.
    Entry entry;
    for (std::string kind, name; index >> kind >> name;) {
      if (kind == "page") {
        entry.page = root_.Path() / "art" / name;
        index >> entry.box.width >> entry.box.height >> entry.opaque;
        continue;
      }
      index >> entry.box.x >> entry.box.y >> entry.box.width >> entry.box.height;
      for (float& measure : entry.measures) index >> measure;
      entries[name] = entry;
    }
    return entries;
  }

  TemporaryFolder root_, cache_;
  // Built from root_, so it must stay declared after it.
  const Folders folders_{root_.Path() / "sources", root_.Path() / "work"};
};

TEST_F(AtlasTest, ATrimmedSpriteKeepsItsPlaceAndHasNoDarkFringe) {
  Source("dot", "width='40' height='20' data-pivot='4 6' data-grey='1' data-half='1'",
         "<rect x='10' y='4' width='8' height='6' fill='red'/>");
  for (const auto& [density, pixel] : {std::pair{"1.5x", 1 / 1.5f}, {"3x", 1 / 3.f}}) {
    const auto entries = Build({"s/dot"}, density);
    const Entry& dot = entries.at("s/dot");
    // At 1.5x a pixel is 0.667 units, so the box starts at 10 - 0.667 = 9.333 and is 8 + 1.333 =
    // 9.333 wide: the shape with a pixel of margin on each side. The four values left out are the
    // slice borders, zero here.
    const std::array<float, 12> expected{40, 20, 10 - pixel, 4 - pixel, 8 + 2 * pixel, 6 + 2 * pixel, 4, 6};
    EXPECT_THAT(dot.measures, testing::Pointwise(testing::FloatNear(0.001f), expected));
    EXPECT_EQ(dot.At(1, 1), kRed);
    // The margin is transparent yet keeps the red beside it, or filtering would blend the edge
    // towards black.
    EXPECT_EQ(dot.At(0, 0), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(entries.at("s/dot~grey").At(1, 1), (Pixel{76, 76, 76, 255}));
    const auto& half = entries.at("s/dot~half").measures;
    // Only the centre of the half copy is held, to within a pixel: 10 + 8 / 2 = 14 across and 4 +
    // 6 / 2 = 7 down.
    EXPECT_NEAR(half[2] + half[4] / 2, 14, pixel);
    EXPECT_NEAR(half[3] + half[5] / 2, 7, pixel);
    EXPECT_EQ(entries.at("s/white").At(-1, -1), kWhite);
  }
}

TEST_F(AtlasTest, TilesAndSlicesStayWholeWithSolidEdgesAtAnOddSize) {
  // Seven units at 1.5x come to 10.5 pixels, so a right edge drawn as it falls would be half
  // covered. The band fills pixel rows 3 to 5, of which row 4 is sampled below.
  const std::string band = "<rect y='2' width='7' height='2' fill='blue'/>";
  Source("tile", "width='7' height='20' data-tile='1'", band);
  Source("slice", "width='7' height='20' data-slice='1 2 3 4'", band);
  const auto entries = Build({"s/tile", "s/slice"});
  EXPECT_THAT(entries.at("s/slice").measures, ElementsAre(7, 20, 0, 0, 7, 20, 3.5, 10, 1, 2, 3, 4));
  const Entry& tile = entries.at("s/tile");
  EXPECT_EQ(tile.box.height, 30);
  for (const int x : {-1, 0, tile.box.width - 1, tile.box.width}) EXPECT_EQ(tile.At(x, 4), kBlue) << x;
}

TEST_F(AtlasTest, StripsAreCutAndBackdropsGetAPageOfTheirOwn) {
  Source("flip", "width='10' height='5' data-frames='2'",
         "<rect width='5' height='5' fill='red'/><rect x='5' width='5' height='5' fill='blue'/>");
  Source("sky", "width='32' height='16' data-backdrop='1'", "<rect width='32' height='16' fill='blue'/>");
  const auto entries = Build({"s/flip", "s/sky"}, "3x");
  // A frame is 5 * 3 = 15 pixels wide, so column 15 lies just past it and must repeat its red, not
  // show the next frame's blue.
  EXPECT_EQ(entries.at("s/flip-0").At(15, 0), kRed);
  EXPECT_EQ(entries.at("s/flip-1").At(0, 0), kBlue);
  EXPECT_EQ(entries.at("s/flip-1").measures[0], 5);
  const Entry& sky = entries.at("s/sky");
  EXPECT_TRUE(sky.opaque);
  // Even in the 3x index the backdrop has 1.5 pixels to a unit: 32 * 1.5 = 48.
  EXPECT_EQ(sky.box, (Box{0, 0, 48, 24}));
  EXPECT_GT(sky.At(5, 5).b, 250);
}

TEST_F(AtlasTest, ABallsSkinRollsLeftUnderItsGloss) {
  Source("ball", "width='40' height='40' data-roll='3' data-radius='20'",
         "<g id='base'><circle cx='20' cy='20' r='20' fill='red'/></g>"
         "<g id='skin'><rect x='17' width='6' height='40' fill='blue'/></g>"
         "<g id='gloss'><rect x='16' y='8' width='8' height='4' fill='white'/></g>");
  const auto entries = Build({"s/ball"});
  // Pixels 15, 30 and 45 are units 10, 20 and 30. The stripe starts in the centre, is on the left
  // in frame 1, and by frame 2 has gone round to come in from the right.
  const auto acrossTheMiddle = [&](const std::string& name) {
    const Entry& frame = entries.at(name);
    return std::vector{frame.At(15, 30), frame.At(30, 30), frame.At(45, 30)};
  };
  EXPECT_THAT(acrossTheMiddle("s/ball-0"), ElementsAre(kRed, kBlue, kRed));
  EXPECT_THAT(acrossTheMiddle("s/ball-1"), ElementsAre(kBlue, kRed, kRed));
  EXPECT_THAT(acrossTheMiddle("s/ball-2"), ElementsAre(kRed, kRed, kBlue));
  // This point is inside the gloss and on the stripe of frame 0, so white shows that the gloss
  // covers the skin and does not roll with it.
  EXPECT_EQ(entries.at("s/ball-0").At(30, 15), kWhite);
  EXPECT_EQ(entries.at("s/ball-1").At(30, 15), kWhite);
}

TEST_F(AtlasTest, EqualFramesAreStoredOnce) {
  Source("twins", "width='8' height='4' data-frames='2'", "<rect width='8' height='4' fill='red'/>");
  const auto entries = Build({"s/twins"});
  EXPECT_EQ(entries.at("s/twins-0").box, entries.at("s/twins-1").box);
}

TEST_F(AtlasTest, AChangeInALibrarysLibraryIsADependencyAndMissesTheCache) {
  // The commented-out reference names a file that is not there, so it must not be taken for a
  // dependency.
  Source("user", "width='4' height='4'", "<!-- once \"_gone.svg#a\" --><use href='_outer.svg#a'/>");
  Source("_outer", "", "<use id='a' href='_inner.svg#b'/>");
  // Only the innermost file changes between the rounds, so a cache key made without it would give
  // red again. Lime is SVG's full green; its "green" is darker.
  for (const auto& [colour, pixel] : {std::pair<std::string, Pixel>{"red", kRed}, {"lime", kGreen}}) {
    Source("_inner", "", "<rect id='b' width='4' height='4' fill='" + colour + "'/>");
    EXPECT_EQ(Build({"s/user"}).at("s/user").At(2, 2), pixel);
  }
  EXPECT_THAT(ReadFile(folders_.work / "s/user.d"), HasSubstr("_inner.svg"));
}

TEST_F(AtlasTest, FaultySourcesAreRefusedByName) {
  const std::string size = "width='8' height='8' ";
  // The last case is well formed but very wide: 2100 pixels at 1.5x and 4200 at 3x.
  const std::pair<std::string, std::string> cases[] = {
      {"viewBox='0 0 8 8'", ""},
      {size, "<g>"},
      {size + "data-pivot='3'", ""},
      {size + "data-slice='5 0 5 0'", ""},
      {size + "data-frames='0'", ""},
      {size + "data-roll='3' data-radius='4'", "<g id='base'/>"},
      {size, "<use href='_missing.svg#a'/>"},
      {"width='1400' height='2' data-tile='1'", ""},
  };
  for (const auto& [attributes, body] : cases) {
    Source("bad", attributes, body);
    EXPECT_THAT([&] { Build({"s/bad"}); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("bad.svg")))
        << attributes << body;
  }
}

// The bands' edges are where a page could go wrong: a run or a repeated colour that reaches across one.
TEST(QoiTest, APageIsPlainQoiAndEachOfItsBandsReadsAlone) {
  constexpr int kWidth = 23, kHeight = 150;
  std::mt19937 random(7);
  const std::array<Pixel, 5> palette{kRed, kWhite, Pixel{}, Pixel{9, 200, 30, 128}, Pixel{10, 201, 29, 128}};
  Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Ten rows of 23 make 230 equal pixels, more than the 62 that one QOI run can hold.
      const bool runAcrossABand = y >= 60 && y < 70;
      const bool gradient = y >= 120;
      image.At(x, y) = runAcrossABand ? kBlue
                       : gradient     ? Pixel{static_cast<std::uint8_t>(x * 11), static_cast<std::uint8_t>(y),
                                          static_cast<std::uint8_t>(x * y), 255}
                                      : palette[random() % palette.size()];
    }
  }
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "page.qoi";
  WriteQoi(file, image);
  EXPECT_EQ(ReadImage(file), image);

  const QoiReader whole(file);
  ASSERT_EQ(whole.Bands(), 3);
  for (int band = 0; band < whole.Bands(); ++band) {
    // A new reader has seen nothing of the bands above, so a colour that leaned on them would come
    // out wrong.
    QoiReader reader(file, band);
    const int top = band * reader.RowsPerBand();
    std::vector<Color32> rows(static_cast<std::size_t>(kWidth) * std::min(reader.RowsPerBand(), kHeight - top));
    reader.Read(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Pixel wanted = image.At(static_cast<int>(i) % kWidth, top + static_cast<int>(i) / kWidth);
      ASSERT_EQ((Pixel{rows[i].r, rows[i].g, rows[i].b, rows[i].a}), wanted) << band << " " << i;
    }
  }
}

TEST(PackingTest, RectanglesNeverOverlapAndSpillOntoTightPages) {
  constexpr int kSide = 256;
  std::mt19937 random(1);
  std::vector<glm::ivec2> sizes(200);
  for (glm::ivec2& size : sizes) size = {1 + random() % 50, 1 + random() % 50};
  const Packing packing = Pack(sizes, kSide);
  // The rectangles cover about 200 * 25.5 * 25.5 = 130,000 pixels, and one page holds 65,536.
  ASSERT_GT(packing.pageSizes.size(), 1u);

  std::vector<Image> pages;
  int pageArea = 0, usedArea = 0;
  for (const glm::ivec2 size : packing.pageSizes) {
    ASSERT_LE(std::max(size.x, size.y), kSide);
    pages.emplace_back(size.x, size.y);
    pageArea += size.x * size.y;
  }
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto [number, corner] = packing.places[i];
    ASSERT_LE(corner.x + sizes[i].x, pages[number].Width());
    ASSERT_LE(corner.y + sizes[i].y, pages[number].Height());
    for (int y = 0; y < sizes[i].y; ++y) {
      // Alpha counts the visits to a pixel: the first rectangle finds 0 and leaves 1, so a second
      // one there fails.
      for (int x = 0; x < sizes[i].x; ++x) ASSERT_EQ(pages[number].At(corner.x + x, corner.y + y).a++, 0);
    }
    usedArea += sizes[i].x * sizes[i].y;
  }
  // Pages count at their own sizes, so a nearly empty last page left at full size would pull the
  // share down.
  EXPECT_GT(usedArea, 0.85 * pageArea);
}

}  // namespace
}  // namespace atlas
