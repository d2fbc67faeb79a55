/*
 * Checks what reaches the screen by building small scenes from a two-page atlas and reading the
 * draw list that run.Draw() returns. A world unit is 72 pixels, counted from the screen's centre,
 * so the expected pixels follow from object positions. Pages() reduces a frame to its batches and
 * Bounds() to its outline; both draw anew, so a test can change the scene and ask again.
 */
#include "engine/draw/DrawList.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/Probe.h"

namespace {

class DrawingTest : public EngineTest {
 protected:
  // A sprite of 72 units on each of two pages; "framed" has borders of 10.
  DrawingTest() {
    run.atlas.Load(
        "page\ta\t72\t72\t0\nsprite\tplain\t0\t0\t72\t72\t72\t72\t0\t0\t72\t72\t36\t36\t0\t0\t0\t0\n"
        "page\tb\t72\t72\t0\nsprite\tframed\t0\t0\t72\t72\t72\t72\t0\t0\t72\t72\t36\t36\t10\t10\t10\t10\n");
  }

  static Object& Put(const char* sprite, Vec2 position, int order) {
    return Scene::Root().AddChild(sprite, position).Add<SpriteRenderer>(sprite, Sorting{.order = order}).GetObject();
  }

  Trace Pages() {
    Trace pages;
    for (const DrawList::Batch& batch : run.Draw().batches) pages.push_back(batch.texture->file);
    return pages;
  }

  // Starts from the first vertex, as a rectangle begun at zero would take in the origin; at(0)
  // throws when nothing was drawn.
  Rect Bounds() {
    const std::vector<Vertex>& vertices = run.Draw().vertices;
    Rect bounds{vertices.at(0).position, vertices.at(0).position};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
  }
};

TEST_F(DrawingTest, SpritesShareABatchUnlessThatWouldChangeThePicture) {
  // top covers x 2.5 to 3.5 and clears framed at 0 to 1, so it can join the first batch. Moved to
  // x 1 it overlaps framed and has to be drawn after it, in a third batch.
  Object& top = Put("plain", {3, 0}, 2);
  Put("framed", {0.5f, 0}, 1);
  Put("plain", {0, 0}, 0);
  EXPECT_EQ(Pages(), (Trace{"art/a", "art/b"}));
  top.SetLocalPosition({1, 0});
  EXPECT_EQ(Pages(), (Trace{"art/a", "art/b", "art/a"}));
}

TEST_F(DrawingTest, WhatAStepMovedIsDrawnBetweenItsPlacesButAJumpIsNot) {
  Object& ball = Put("plain", {0, 0}, 0);
  float stride = 1;
  ball.Add<Stepper>([&] { ball.SetLocalPosition(ball.LocalPosition() + Vec2(stride, 0)); });
  // The frame holds one physics step of 0.02 s and a quarter of the next, so the ball is drawn a
  // quarter of the way from 0 to 1.
  run.Step(1, 0.025);
  EXPECT_NEAR(Bounds().Centre().x, 640 + 72 * 0.25, 0.01);
  stride = 5;
  run.Step();
  EXPECT_NEAR(Bounds().Centre().x, 640 + 72 * 6, 0.01);
}

TEST_F(DrawingTest, ASlicedImageKeepsItsBordersAndFillsFromTheLeft) {
  auto& bar = Canvas::Make(Scene::Root(), "canvas", {}).AddChild("bar").Add<Image>("framed", Vec2(400, 40));
  bar.fillAmount = 0.25f;
  EXPECT_LT(glm::distance(Bounds().min, Vec2(440, 340)) + glm::distance(Bounds().max, Vec2(540, 380)), 0.01);
  // Vertex 1 is the inner edge of the left border: 10 pixels in from 440, and 10 of the page's 72
  // in the texture.
  const Vertex& borderEdge = run.Draw().vertices.at(1);
  EXPECT_NEAR(borderEdge.position.x, 450, 0.01);
  EXPECT_NEAR(borderEdge.uv.x, 10.0 / 72, 1e-5);
}

TEST_F(DrawingTest, ATextShrinksIntoItsBoxAndSaysWhenItCannot) {
  auto& text =
      Canvas::Make(Scene::Root(), "canvas", {}).AddChild("text").Add<Text>(TextStyle{.size = 40}, Vec2(200, 50));
  text.SetText("Somewhat too long");
  EXPECT_NEAR(Bounds().Size().x, 195, 12);
  EXPECT_EQ(run.Draw().overflowingTexts, Trace());
  text.SetText(std::string(60, 'W'));
  EXPECT_EQ(run.Draw().overflowingTexts.size(), 1u);
}

}  // namespace
