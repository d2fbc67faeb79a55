/*
 * Lays a black, at first transparent curtain over the canvas, adds the clips that fade it, and
 * sets up InGame with its scene names and progress label.
 */
#include "scenes/display/CanvasFlows.h"

#include "engine/draw/Screen.h"
#include "scenes/kit/Kit.h"
#include "ui/level/InGame.h"

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kDimmed = 0.6f;

struct Fade {
  const char* clip;
  float from;
  float to;
};

// Clips that follow one another must meet at the same opacity, or the curtain jumps: UI_toPause
// ends at 0.6, where UI_toContinue and UI_toReset begin, and UI_toLose leads into UI_toResetLose
// likewise.
constexpr Fade kFades[] = {
    {"UI_toPause", 0, kDimmed}, {"UI_toContinue", kDimmed, 0},  {"UI_toReset", kDimmed, 1},
    {"UI_toLose", 0, kDimmed},  {"UI_toResetLose", kDimmed, 1}, {"UI_toNextWin", 0, 1},
};

}  // namespace

void AddCanvasFlows(Object& canvas) {
  Object& curtain = canvas.AddChild("Curtain").SetOpacity(0);
  curtain.Add<Image>("ui/white", kScreenSize).color = kBlack;
  auto& clips = canvas.Add<Animator>();
  for (const auto& [clip, from, to] : kFades) {
    clips.Add(Clip(clip, kFadeSeconds).Opacity(curtain, {{0, from}, {kFadeSeconds, to}}));
  }

  auto& flows = canvas.Add<InGame>();
  flows.NameOfScene = "Level";
  flows.NameOfNext = "Menu";  // only the home screen moves on to the next level
  flows.NameOfMenu = "Menu";
  flows.TextOfProgress = kit::Label(curtain, {}, kit::Outlined(56), {}, {800, 90});
}
