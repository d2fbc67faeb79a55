/*
 * Builds the mascot as a rig of separate pictures with a set of named clips. Parts hangs the
 * pictures on the rig, then each clip builder writes curves for them. Most clips are layered:
 * Breathing gives the idle motion, Calm or Downcast a posture, and Talk, Plead or Weep the acting.
 * Expressions change by opacity, so both versions of a feature stay on the head.
 */
#include "scenes/kit/Effects.h"
#include "scenes/kit/Figures.h"
#include "scenes/kit/Rigging.h"

namespace kit {
namespace {

constexpr Vec2 kFoot{0, -146};
constexpr Vec2 kNeck{0, -10};
constexpr float kBlinkSeconds = 0.13f;
constexpr float kSyllableSeconds = 0.13f;
// By mood.
constexpr std::array kClipNames{"calm", "cheer", "talk", "bear_talk_2"};

// Constructing it builds the figure, as each initializer adds a child. They run in the order of
// declaration, so rig must come first, dragon before its parts, and head before the face, since
// AddHidden reads head.
struct Parts {
  explicit Parts(Rig& figure) : rig(figure) {}
  Object& Add(const std::string& name, Object& parent) const { return rig.AddPart("ui/mascot/" + name, parent); }
  Object& AddHidden(const std::string& name) const { return Add(name, head).SetOpacity(0); }

  // In drawing order.
  Rig& rig;
  // Beside the dragon, not under it, so it stays on the ground while Cheer lifts the dragon.
  Object& shadow = Add("shadow", rig.GetObject());
  Object& dragon = rig.GetObject().AddChild("Dragon", kFoot);
  Object& tail = Add("tail", dragon);
  Object& leftWing = Add("wing-left", dragon);
  Object& rightWing = Add("wing-right", dragon);
  Object& body = Add("body", dragon);
  Object& arms = Add("arms", dragon);
  // Both points are on the figure's canvas; their difference, (0, 136), is the neck as seen from
  // the dragon's origin.
  Object& head = dragon.AddChild("Head", kNeck - kFoot);
  Object& leftFrill = Add("frill-left", head);
  Object& rightFrill = Add("frill-right", head);
  Object& skull = Add("head", head);
  Object& eyes = Add("eyes", head);
  Object& shutEyes = AddHidden("eyes-shut");
  Object& happyEyes = AddHidden("eyes-happy");
  Object& brows = Add("brows", head);
  Object& sadBrows = AddHidden("brows-sad");
  Object& mouth = Add("mouth", head);
  Object& shutMouth = AddHidden("mouth-shut");
  Object& sadMouth = AddHidden("mouth-sad");
  Object& tear = AddHidden("tear");
};

// Turns a left and a right part alike, as in a mirror. Positive degrees lift them.
void Flap(Clip& clip, Object& left, Object& right, int count, float from, float to) {
  clip.Rotation(left, Swing(clip.Length(), count, -from, -to)).Rotation(right, Swing(clip.Length(), count, from, to));
}

Clip Breathing(const Parts& parts, std::string name, float length, float blinksAt) {
  Clip clip(std::move(name), length);
  clip.ScaleY(parts.dragon, Swing(length, 2, 1, 1.018f))
      .Y(parts.arms, Swing(length, 2, 0, 3))
      .Rotation(parts.tail, Swing(length, 2, 3, -7));
  Substitute(clip, parts.eyes, parts.shutEyes, {{blinksAt, blinksAt + kBlinkSeconds}});
  return clip;
}

// Three or four syllables to a word, then a breath.
std::vector<Span> Syllables(float until) {
  std::vector<Span> open;
  // The step is worked out after the push, so the size counts this syllable too: four start at
  // 0.2, 0.434, 0.668 and 0.902 seconds, and the longer gap puts the fifth at 1.318.
  for (float time = 0.2f; time < until; time += kSyllableSeconds * (open.size() % 4 == 0 ? 3.2f : 1.8f)) {
    open.push_back({time, time + kSyllableSeconds});
  }
  return open;
}

Clip Calm(const Parts& parts, std::string name, float length) {
  Clip clip = Breathing(parts, std::move(name), length, length * 0.7f);
  clip.Rotation(parts.head, Swing(length, 1, -6, -1));
  Flap(clip, parts.leftWing, parts.rightWing, 2, -3, 6);
  Flap(clip, parts.leftFrill, parts.rightFrill, 2, -3, 5);
  return clip;
}

Clip Talk(const Parts& parts) {
  Clip clip = Calm(parts, "talk", 4);
  clip.Y(parts.head, Swing(2.6f, 4, 0, -3)).Y(parts.brows, Swing(2.6f, 2, 0, 4));
  Substitute(clip, parts.shutMouth, parts.mouth, Syllables(2.6f));
  return clip;
}

// Starts from an empty clip, because Breathing would also write the dragon's height, the arms and
// the tail, which this clip drives itself. Squashes frame the hops: low at 0.14, just before
// take-off at 0.15, and tall at 0.34, near the top.
Clip Cheer(const Parts& parts) {
  constexpr float kLength = 2.6f;
  Clip clip("cheer", kLength);
  clip.Y(parts.dragon, {{0.15f, 0},
                        {0.4f, 34, Ease::OutQuad},
                        {0.65f, 0, Ease::InQuad},
                        {0.8f, 0},
                        {1.05f, 34, Ease::OutQuad},
                        {1.3f, 0, Ease::InQuad}})
      .Scale(parts.shadow, Swing(1.45f, 2, 1, 0.85f))
      .Rotation(parts.head, {{0, -6}, {0.4f, 5}, {1.05f, -8}, {1.8f, -2}, {kLength, -6}})
      .Y(parts.arms, Swing(1.45f, 2, 0, 9))
      .Rotation(parts.tail, Swing(kLength, 4, 4, -12));
  Squash(clip, parts.dragon,
         {{0, 1}, {0.14f, 0.92f}, {0.34f, 1.05f}, {0.73f, 0.91f}, {1, 1.05f}, {1.38f, 0.92f}, {1.6f, 1}});
  Flap(clip, parts.leftWing, parts.rightWing, 6, -8, 16);
  Flap(clip, parts.leftFrill, parts.rightFrill, 4, -3, 10);
  Substitute(clip, parts.eyes, parts.happyEyes, {{0.12f, 1.6f}});
  return clip;
}

Clip Downcast(const Parts& parts, std::string name, float length) {
  Clip clip = Breathing(parts, std::move(name), length, length * 0.8f);
  Flap(clip, parts.leftWing, parts.rightWing, 2, -24, -18);
  Flap(clip, parts.leftFrill, parts.rightFrill, 2, -20, -14);
  // The span outlasts the clip, so the usual brows do not return before its end; the same goes for
  // the mouth.
  Substitute(clip, parts.brows, parts.sadBrows, {{0, length + 1}});
  Substitute(clip, parts.mouth, parts.sadMouth, {{0, length + 1}});
  return clip;
}

Clip Plead(const Parts& parts) {
  Clip clip = Downcast(parts, "bear_talk_1", 4.333f);
  clip.Rotation(parts.head, {{0, 0}, {0.3f, 6}, {0.6f, -6}, {0.9f, 6}, {1.2f, -6}, {1.7f, 0}, {4.333f, 4}})
      .ScaleY(parts.sadMouth, Swing(3.4f, 12, 0.6f, 1.5f));
  return clip;
}

// The tear begins to fall at 1.2 seconds and has faded out by 2.3, where it is lowest, so its jump
// back up when the clip restarts is not seen.
Clip Weep(const Parts& parts) {
  constexpr float kLength = 3.2f;
  Clip clip = Downcast(parts, "bear_talk_2", kLength);
  clip.Rotation(parts.head, Swing(kLength, 1, 4, 8))
      .Y(parts.head, Swing(kLength, 2, -3, -6))
      .Opacity(parts.tear, {{0, 0}, {0.4f, 1}, {2, 1}, {2.3f, 0}})
      .Y(parts.tear, {{1.2f, 0}, {2.3f, -38, Ease::InQuad}});
  return clip;
}

}  // namespace

Rig& Mascot(Object& parent, Mood mood, Vec2 at, float scale) {
  Rig& rig = AddRig(parent, "Mascot", at, scale);
  const Parts parts(rig);
  rig.Add(Calm(parts, "calm", 4.8f));
  rig.Add(Cheer(parts));
  rig.Add(Talk(parts));
  rig.Add(Plead(parts));
  rig.Add(Weep(parts));
  // The mood's value is an unchecked index, so kClipNames needs an entry for each mood, in the
  // order of the enum and spelled as the clip is.
  rig.SetAnimation(0, kClipNames[static_cast<int>(mood)], true);
  return rig;
}

}  // namespace kit
