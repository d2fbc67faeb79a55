/*
 * Builds the lucky wheel dialog: a gift in the middle of a stage with one prize per booster in a
 * ring around it.
 */
#include "foundation/player/BoosterType.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/LevelPanelTemplates.h"

Object& BuildWheelPanel(Object& parent) {
  kit::Dialog<UIBasePanel> frame(parent, TextId::LuckyWheel, {552, 500});
  frame.CloseButton();

  Object& stage = kit::Stage(frame, {0, -10}, {432, 370});
  kit::Rays(stage, {}, 360);
  kit::Icon(stage, "ui/gift", {}, 110);
  for (int i = 0; i < kBoosterCount; ++i) {
    // Turning the spoke swings its icons, 128 from the centre, to their place on the ring. With
    // six boosters the steps would be 60 degrees.
    Object& spoke = stage.AddChild("Spoke").SetLocalRotation(-360.0f * static_cast<float>(i) / kBoosterCount);
    Object& prize = kit::Icon(spoke, "ui/booster-button", {0, 128}, 100).GetObject();
    kit::Icon(spoke, kit::BoosterSprite(kBoosterTypes[i]), prize.LocalPosition(), 62).GetObject().SetUpright();
  }
  return frame.Root();
}
