/*
 * Builds the help dialog, a grid of cards that each pair a small animated picture with a sentence.
 * The table of topics joins a text to the function that draws its picture, and the builder gives
 * that function a stage to draw on. The drawings are put together from shared pieces: chains of
 * balls, a flying shot, the dragon and a pointing hand.
 */
#include "engine/animation/Rig.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/settings/SettingsTemplates.h"

namespace {

constexpr int kColumns = 4;
constexpr Vec2 kFirstCard{-360, 106};
constexpr Vec2 kPitch{240, -224};
constexpr Vec2 kCardSize{234, 218};
constexpr Vec2 kPictureSize{208, 108};
constexpr float kBallPitch = 47;

Object& AddBall(Object& parent, const std::string& kind, Vec2 at) {
  Object& ball = parent.AddChild("Ball", at);
  // The layers go from back to front: the shadow, the coloured ball, and the shine over it.
  for (const std::string& layer : {std::string("shadow"), kind + "-0", std::string("shine")}) {
    kit::Icon(ball, "play/ball-" + layer, {});
  }
  return ball;
}

struct Link {
  const char* kind;
  // Null leaves the ball plain; otherwise it names a sprite drawn over the ball.
  const char* overlay = nullptr;
};

// Four balls along the top of a picture.
void AddChain(Object& picture, const std::array<Link, 4>& links) {
  // Centres four balls on the picture, at -70.5, -23.5, 23.5 and 70.5. The drawings below aim
  // their shots by these positions.
  float x = -1.5f * kBallPitch;
  for (const auto& [kind, overlay] : links) {
    Object& ball = AddBall(picture, kind, {x, 20});
    if (overlay != nullptr) kit::Icon(ball, overlay, {}).GetObject().SetLocalScale(0.9f);
    x += kBallPitch;
  }
}

// A ball that flies from `from` to `to` again and again.
void AddShot(Object& picture, const std::string& kind, Vec2 from, Vec2 to) {
  Object& shot = picture.AddChild("Shot", from).SetLocalScale(0.8f);
  // The trail is turned to point from the target back to the start, so it streams behind the ball.
  kit::Icon(shot, "play/fx-trail", {}, 84).GetObject().SetLocalRotation(AngleOf(from - to));
  AddBall(shot, kind, {});
  // Positions are offsets from the start. The flight takes 0.5 of the 1.6 seconds, then the ball
  // rests at its target and fades out from 1.4 on, so its jump back to the start is not seen.
  kit::Loop(shot, Clip("fly", 1.6f)
                      .X(shot, {{0, 0}, {0.5f, to.x - from.x, Ease::OutQuad}})
                      .Y(shot, {{0, 0}, {0.5f, to.y - from.y, Ease::OutQuad}})
                      .Opacity(shot, {{0, 0}, {0.15f, 1}, {1.4f, 1}, {1.6f, 0}}));
}

// A short hop below the chain, 22 to the right and 8 up, that ends under the point x. The chain
// itself lies higher, at 20.
void AddShotAtChain(Object& picture, const std::string& kind, float x) {
  AddShot(picture, kind, {x - 22, -32}, {x, -24});
}

// The shooter, facing right with a ball in its mouth and the next on its back.
void AddDragon(Object& picture, Vec2 at, float scale) {
  Object& dragon = picture.AddChild("Dragon", at).SetLocalScale(scale);
  // Parts are drawn in the order they are added, so the order of the following lines matters.
  auto& rig = dragon.Add<Rig>();
  // The inner call runs first: it adds the tail, and the tip then becomes the tail's child.
  rig.AddPart("play/dragon-tail-tip", rig.AddPart("play/dragon-tail"));
  for (const float side : {-1.0f, 1.0f}) {
    // The dragon faces right, so its two sides are mirrored across the horizontal axis by a y
    // scale of -1 and 1.
    Object& half = dragon.AddChild("Side").SetLocalScale({1, side});
    for (const char* part : {"play/dragon-foot", "play/dragon-wing", "play/dragon-frill"}) rig.AddPart(part, half);
  }
  for (const char* part : {"play/dragon-body", "play/dragon-jaw"}) rig.AddPart(part);
  // Added after the jaw and before the head, so that the ball appears held between them.
  AddBall(dragon, "red", {86, 0});
  for (const char* part : {"play/dragon-head", "play/dragon-pupils"}) rig.AddPart(part);
  AddBall(dragon, "yellow", {-15, 0}).SetLocalScale(0.75f);
}

void AddHand(Object& picture, Vec2 at) { kit::Bob(kit::Icon(picture, "ui/hand", at, 56).GetObject()); }

void DrawMatch(Object& picture) {
  AddChain(picture, {{{"blue"}, {"red"}, {"red"}, {"green"}}});
  // Zero lies midway between the two red balls at -23.5 and 23.5.
  AddShotAtChain(picture, "red", 0);
}

void DrawSwap(Object& picture) {
  AddDragon(picture, {-22, 0}, 0.52f);
  kit::Icon(picture, "ui/icon-retry", {74, 22}, 44);
  // The hand points at the ball on the dragon's back, which lies at about -22 - 15 * 0.52 = -30.
  AddHand(picture, {-30, -8});
}

void DrawDiscard(Object& picture) {
  AddDragon(picture, {-54, 0}, 0.46f);
  AddShot(picture, "violet", {40, 6}, {64, 16});
  AddHand(picture, {74, -8});
}

void DrawIce(Object& picture) {
  AddChain(picture, {{{"yellow"}, {"red", "play/ice-1"}, {"green", "play/ice-3"}, {"blue"}}});
  AddShotAtChain(picture, "orange", -20);
}

void DrawStone(Object& picture) {
  AddChain(picture, {{{"green"}, {"green"}, {"stone"}, {"stone"}}});
  AddShotAtChain(picture, "green", -30);
}

void DrawWeb(Object& picture) {
  AddChain(picture, {{{"yellow"}, {"blue", "play/web"}, {"blue", "play/web"}, {"red"}}});
  AddShotAtChain(picture, "blue", 0);
}

void DrawFire(Object& picture) {
  AddChain(picture, {{{"green"}, {"blue"}, {"orange", "play/burn-0"}, {"yellow"}}});
  // Aimed at the burning ball, third in the chain at 23.5.
  AddShotAtChain(picture, "red", 22);
}

void DrawKey(Object& picture) {
  AddChain(picture, {{{"blue", "play/key"}, {"blue"}, {"yellow"}, {"red", "play/lock"}}});
  AddShotAtChain(picture, "blue", -30);
}

struct Topic {
  TextId text;
  void (*draw)(Object& picture);
};

// The order here is the order on the screen. Eight topics fill two rows of four; a ninth would
// start a row at -342, outside the dialog, whose lower edge is at -280.
constexpr Topic kTopics[] = {
    {TextId::LessonMatch, DrawMatch}, {TextId::LessonSwap, DrawSwap},   {TextId::LessonDiscard, DrawDiscard},
    {TextId::LessonIce, DrawIce},     {TextId::LessonStone, DrawStone}, {TextId::LessonWeb, DrawWeb},
    {TextId::LessonFire, DrawFire},   {TextId::LessonKey, DrawKey},
};

}  // namespace

Object& BuildHelpPanel(Object& parent) {
  const kit::Dialog<UIBasePanel> frame(parent, TextId::Help, {1080, 560});
  frame.CloseButton();
  for (int i = 0; i < std::ssize(kTopics); ++i) {
    // Topic 5 is in column 1 of row 1, so its card is at (-120, -118).
    Object& card = kit::Card(frame, kFirstCard + kPitch * Vec2(i % kColumns, i / kColumns), kCardSize);
    kTopics[i].draw(kit::Stage(card, {0, 43}, kPictureSize));
    kit::Label(card, kTopics[i].text, kit::Paragraph(21), {0, -54}, {206, 82});
  }
  return frame.Root();
}
