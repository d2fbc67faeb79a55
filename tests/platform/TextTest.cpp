/*
 * Tests text layout with real fonts in many scripts: glyphs are present, lines break between
 * words, direction and faces follow the language, and glyphs are drawn finely enough. Layout
 * returns boxes in units of the screen together with places on a shared texture page, and some
 * tests read that page back. The page has a generation number that changes when its glyphs are
 * dropped, which the last two tests rely on.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/text/PangoText.h"
#include "tests/support/Folders.h"

namespace {

// Reads the alpha byte under a point of the page, given in fractions that must stay below 1. On a
// page of 512 by 512, (0.5, 0.25) is pixel (256, 128) and byte (128 * 512 + 256) * 4 + 3 = 263171.
std::uint8_t CoverageAt(const TextLayout& layout, Vec2 uv) {
  const Picture& page = layout.texture->picture;
  const glm::ivec2 pixel(uv * Vec2(page.width, page.height));
  return page.rgba.at((pixel.y * page.width + pixel.x) * 4 + 3);
}

TEST(Text, EveryTextOfEveryLanguageHasItsGlyphs) {
  PangoText text;
  int languages = 0;
  for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "texts/languages")) {
    const std::string language = file.path().stem();
    std::ifstream lines(file.path());
    for (std::string line; std::getline(lines, line);) {
      text.BeginFrame(1);
      // The text follows the tab. In a line without one, find gives npos, which plus 1 wraps to 0,
      // so the whole line is checked.
      EXPECT_EQ(text.Layout({line.substr(line.find('\t') + 1), language, 16}).missingGlyphs, 0)
          << language << ": " << line;
    }
    ++languages;
  }
  // Guards against a folder that was moved or emptied, with which the loop would pass without
  // testing anything.
  EXPECT_EQ(languages, 27);
  // Two hieroglyphs the fonts lack, to prove that missing glyphs are counted at all.
  EXPECT_EQ(text.Layout({"a\U00013000\U00013001", "en", 16}).missingGlyphs, 2);
}

TEST(Text, WrapsWithinTheWidthAndNeverInsideAWord) {
  PangoText text;
  const std::pair<const char*, const char*> sentences[] = {
      {"en", "Not enough gold coins, take a rest and play a game"},
      {"zh", "金幣不足，休息一下玩一局，就能獲得獎勵！"},
      {"th", "เหรียญทองไม่พอพักมาเล่นเกมสักตาแล้วรับรางวัล"},
      {"ar", "العملات الذهبية غير كافية. استرح والعب جولة"},
  };
  const float oneLine = text.Measure({"x", "en", 20}).y;
  for (const auto& [language, sentence] : sentences) {
    // Without a width nothing wraps, and each script takes the same line height as the Latin "x".
    EXPECT_EQ(text.Measure({sentence, language, 20}).y, oneLine) << language;
    const TextLayout layout = text.Layout({sentence, language, 20, 120});
    EXPECT_LE(layout.extent.x, 120) << language;
    EXPECT_GT(layout.extent.y, 2 * oneLine) << language;
    // Boxes lie around the origin, so each glyph's centre must fall within the measured extent,
    // with 8 added to its size as slack.
    const Rect room = Rect::Around({}, layout.extent + Vec2(8));
    for (const auto& glyph : layout.fills) EXPECT_TRUE(room.Contains(glyph.box.Centre())) << language;
  }
  // A single word wider than the 30 allowed sticks out rather than being broken. Korean is held to
  // this too, though by default it may break between syllables.
  EXPECT_EQ(text.Measure({"Donaudampfschiff", "de", 20, 30}).y, oneLine);
  EXPECT_EQ(text.Measure({"부족해요", "ko", 20, 30}).y, oneLine);
}

TEST(Text, ArabicIsJoinedAndRunsFromTheRightButBareFiguresDoNot) {
  PangoText text;
  // The place on the page tells which glyph comes first from the left, since the same glyph at the
  // same size is stored once.
  const auto leftmost = [&](const char* words) { return text.Layout({words, "ar", 20}).fills.front().uv.min; };
  // Read from the right, the sentence ends at the left, so its "!" comes first there. "+5" has no
  // Arabic letter and keeps its plus in front.
  EXPECT_EQ(leftmost("لعب!"), leftmost("!"));
  EXPECT_EQ(leftmost("+5"), leftmost("+"));
  // Three separate letters would be three times as wide as one; joined forms are narrower.
  EXPECT_LT(text.Measure({"ببب", "ar", 20}).x, 2.2f * text.Measure({"ب", "ar", 20}).x);
}

TEST(Text, AWordIsNeverSetInTwoFaces) {
  PangoText text;
  // The marked letters bring the whole text into the Vietnamese face, even when it is tagged as
  // English. The next check shows that the two faces differ in width, so this equality means
  // something.
  EXPECT_EQ(text.Measure({"Tiếng Việt", "en", 20}), text.Measure({"Tiếng Việt", "vi", 20}));
  EXPECT_NE(text.Measure({"Tieng", "en", 20}), text.Measure({"Tieng", "vi", 20}));
}

TEST(Text, TheZeroIsHollow) {
  PangoText text;
  const TextLayout layout = text.Layout({"0", "en", 60});
  const Rect uv = layout.fills.at(0).uv;
  EXPECT_EQ(CoverageAt(layout, uv.Centre()), 0);
  // 0.35 of the width left of the centre is 15% in from the edge, within the stroke. The centre
  // itself must be empty, so no dot or slash is drawn there.
  EXPECT_EQ(CoverageAt(layout, uv.Centre() - Vec2(0.35f * uv.Size().x, 0)), 255);
}

TEST(Text, GlyphsFollowTheWindowsDensity) {
  PangoText text;
  const auto pixelsAUnit = [&] {
    const TextLayout layout = text.Layout({"H", "en", 30});
    // Height on the page in pixels divided by height on the screen in units. At a density of 1.5
    // it has to lie between 1.5 and 3: sharp, but without wasting the page.
    return layout.fills.at(0).uv.Size().y * layout.texture->picture.height / layout.fills.at(0).box.Size().y;
  };
  for (const float density : {0.5f, 1.5f, 3.0f}) {
    const int before = text.Generation();
    text.BeginFrame(density);
    EXPECT_NE(text.Generation(), before);
    EXPECT_GE(pixelsAUnit(), density);
    EXPECT_LE(pixelsAUnit(), 2 * density);
  }
}

TEST(Text, AScreenThatOverfillsThePageSpoilsNothingAndSettles) {
  PangoText text;
  // Draws one glyph, then 25 large outlined letters at three sizes, more than fits at first. The
  // first glyph must still be intact afterwards, so a full page may not be reused within the
  // frame. Returns whether the page lasted the frame without starting over.
  const auto drawScreen = [&] {
    text.BeginFrame(1);
    const int generation = text.Generation();
    const TextLayout first = text.Layout({"I", "en", 100});
    for (const float size : {110.0f, 140.0f, 170.0f}) {
      EXPECT_EQ(text.Layout({"ABCDEFGHJKLMNOPQRSTUVWXYZ", "en", size, 0, TextAlign::Left, 8}).outlines.size(), 25);
    }
    EXPECT_EQ(CoverageAt(first, first.fills.at(0).uv.Centre()), 255);
    return text.Generation() == generation;
  };
  EXPECT_FALSE(drawScreen());
  drawScreen();
  drawScreen();
  // By the fourth frame the same screen has to fit, or glyphs would be drawn anew each time.
  EXPECT_TRUE(drawScreen());
}

}  // namespace
