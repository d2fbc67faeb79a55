/*
 * Builds the home screen and registers it, together with the effects that are made by name.
 * BuildHomeScene adds Menu to the canvas first and then passes it to most of the builders, which
 * connect their widgets to it. The background and the panel root hang under the scene's root,
 * outside that canvas.
 */
#include "scenes/home/HomeScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "scenes/home/HomeScenery.h"
#include "scenes/home/Medallions.h"
#include "scenes/home/TopRow.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/PanelRoot.h"
#include "scenes/promo/PromoViews.h"
#include "ui/home/Menu.h"

namespace {

constexpr Vec2 kPlayButton{0, -229};

void AddPlayButton(Object& canvas, Menu& menu) {
  Object& play = kit::Hotspot(canvas, kPlayButton, {344, 170}).OnTap(menu, &Menu::OnButtonPlayTaped).GetObject();
  play.SetName("Play");
  kit::Icon(play, "home/play-button", {});
  kit::Label(play, TextId::Play, kit::Outlined(66, kit::InkOf(kit::Green)), {0, 9}, {270, 84});
  menu.textLevel = kit::Tag(play, {}, {0, -65}, {176, 46});
  kit::Twinkles(play, {0, 10}, {320, 110});
  // The pulse is put on the button's object, which is the parent of the picture, the word and the
  // level tag, so they swell together.
  kit::Pulse(play);
}

// The stars of a win rise from the play button, line up under the logo and fly to their chest.
void AddStarRoute(Object& canvas, Menu& menu) {
  menu.transformStartPos = canvas.AddChild("StarStart", kPlayButton);
  // The places are 140 apart, and the outer two lie 30 lower than the middle one, which makes a
  // shallow arch.
  menu.transformstarStayPos = {canvas.AddChild("StarStay", {-140, -30}), canvas.AddChild("StarStay", {0, 0}),
                               canvas.AddChild("StarStay", {140, -30})};
}

void BuildHomeScene(Object& root) {
  Object& background = root.AddChild("Background");
  background.Add<SpriteRenderer>("home/backdrop", Sorting{SortingLayer::Background});
  BuildPanelRoot(root);

  Object& canvas = Canvas::Make(root, "Canvas", {SortingLayer::Display});
  // Before the widgets, which read the level that its arrival makes current.
  auto& menu = canvas.Add<Menu>();
  menu.objBackground = background;
  AddHomeScenery(canvas);
  AddPlayButton(canvas, menu);
  AddTopRow(canvas, menu);
  AddMedallions(canvas, menu);
  AddStarRoute(canvas, menu);
  AddMoreGamesButton(canvas, {540, -190});
  AddStartAdvert(canvas, {0, -32});
}

}  // namespace

// AddCanvasFlows gives InGame the same name, "Menu", for the scene to go to, so the two must
// change together. The templates are likewise known by their strings, and a renamed one must be
// renamed where it is asked for.
void RegisterHomeScene() {
  Scene::Register("Menu", BuildHomeScene);
  RegisterTemplate("StarToChest",
                   [](Object& parent) -> Object& { return kit::Icon(parent, "ui/star", {}).GetObject(); });
  RegisterTemplate("ChestEffect", [](Object& parent) -> Object& { return kit::StarBurst(parent, {}, 110); });
  RegisterTemplate("StarEffect", [](Object& parent) -> Object& { return kit::StarBurst(parent, {}, 40); });
  RegisterTemplate("particle_add_gold_effect",
                   [](Object& parent) -> Object& { return kit::StarBurst(parent, {}, 40); });
}
