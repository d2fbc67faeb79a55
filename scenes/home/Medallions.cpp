/*
 * Builds the four reward widgets of the home screen. Each gets its behaviour first, then a
 * medallion whose taps go to that behaviour, and then the pictures and texts on the medallion's
 * face, which are stored in the behaviour's fields. The chests also get a second button over the
 * first, hidden until the chest is due. The star chest alone reaches outside its widget, giving
 * the menu a point for stars to end at.
 */
#include "scenes/home/Medallions.h"

#include "scenes/kit/Kit.h"
#include "ui/home/Menu.h"
#include "ui/piggy/PiggyItem.h"
#include "ui/rewards/DailyItem.h"
#include "ui/rewards/LevelChestItem.h"
#include "ui/rewards/StarChestItem.h"
#include "ui/widgets/OnlyOneGuide.h"

namespace {

constexpr float kSide = 540;
constexpr float kUpperRow = 164;
constexpr float kLowerRow = -2;

// Within a medallion.
constexpr Vec2 kTouchSize{140, 156};
constexpr Vec2 kFigure{0, 7};
constexpr Vec2 kPlaque{0, -57};
constexpr Vec2 kPlaqueSize{140, 38};
constexpr Vec2 kCorner{48, 44};
constexpr float kChestScale = 0.39f;

// The button's object takes the widget's name, so a medallion under "Piggy" is itself called
// "Piggy". Callers go on adding to this object, so the disc has to be its first picture for the
// rest to lie over it.
Button& AddMedallion(Object& widget) {
  Button& button = kit::Hotspot(widget, {}, kTouchSize);
  kit::Icon(button.GetObject().SetName(widget.Name()), "ui/medallion", {});
  return button;
}

// Lies over a chest's medallion while the chest is due, and so takes its taps.
Button& AddOpenButton(Object& widget) {
  // Has to be called after AddMedallion, since the later sibling is the one on top.
  Button& button = kit::Hotspot(widget, {}, kTouchSize);
  Object& open = button.GetObject().SetName("Open" + widget.Name()).SetActive(false);
  kit::Twinkles(open, kFigure, {130, 110});
  // The pulse runs on the tag's holder and not on the button's object, whose scale is left to
  // behaviour. The tag is 164 x 46, so it covers the 140 x 38 plaque beneath it.
  kit::Pulse(kit::Holder(kit::Tag(open, TextId::Open, kPlaque, kPlaqueSize + Vec2(24, 8), kit::Green)));
  return button;
}

void AddStarChest(Object& widget, Menu& menu) {
  auto& item = widget.Add<StarChestItem>();
  Object& face = AddMedallion(widget).OnTap(item, &StarChestItem::OnButtonChestInfoTaped).GetObject();
  item.saChest = kit::Chest(face, kit::ChestKind::Star, kFigure, kChestScale);
  // The bar comes before the count and the star, which lie over it. What is kept is the fill,
  // which starts empty, and not the whole bar.
  item.ImageProgress = kit::Bar(face, kPlaque + Vec2(4, 0), {132, 36});
  item.textCurrentMaxStars = kit::Label(face, {}, kit::Outlined(21), kPlaque + Vec2(10, 0), {90, 28});
  item.transformStar = kit::Icon(face, "ui/star-small", kPlaque + Vec2(-56, 1), 44).GetObject();
  item.objOpen = AddOpenButton(widget).OnTap(item, &StarChestItem::OnButtonChestOpenTaped).GetObject();
  // A child of the widget and not of the face, at the same offset as the chest, so stars end on
  // the chest whatever is done to the face.
  menu.transformStarEndPos = widget.AddChild("StarEnd", kFigure);

  // Below the logo and above the mascot, pointing up at the open button.
  Object& hint = kit::Holder(kit::Bubble(widget, TextId::OpenTheChest, {232, -132}, {286, 106}, kit::Tail::UpLeft));
  // The guide sits on the bubble's holder, so hiding or showing that object takes the tail and the
  // caption along. It starts hidden, and PopIn plays when it is shown.
  item.onlyOneGuide = hint.SetActive(false).Add<OnlyOneGuide>();
  kit::PopIn(hint);
}

void AddLevelChest(Object& widget) {
  auto& item = widget.Add<LevelChestItem>();
  Object& face = AddMedallion(widget).OnTap(item, &LevelChestItem::OnButtonChestInfoTaped).GetObject();
  item.saChest = kit::Chest(face, kit::ChestKind::Level, kFigure, kChestScale);
  item.textTargetLevel = kit::Tag(face, {}, kPlaque, kPlaqueSize);
  item.objOpen = AddOpenButton(widget).OnTap(item, &LevelChestItem::OnButtonChestOpenTaped).GetObject();
}

void AddPiggy(Object& widget) {
  auto& item = widget.Add<PiggyItem>();
  Object& face = AddMedallion(widget).OnTap(item, &PiggyItem::OnButtonPiggyTaped).GetObject();
  item.objContent = face;
  item.sgPiggy = kit::Piggy(face, kFigure + Vec2(3, 4), 0.47f);
  item.textCount = kit::Tag(face, {}, kPlaque, kPlaqueSize);
  // The gem is added to the count's holder so that the two are shown and hidden together. The
  // "full" tag below has a holder of its own at the same place, so the two holders are
  // alternatives.
  item.objNormal = kit::Holder(*item.textCount);
  kit::Icon(*item.objNormal, "ui/gem-small", {-50, 1}, 42);
  item.objFull = kit::Holder(kit::Tag(face, TextId::Full, kPlaque, kPlaqueSize, kit::Green));
  kit::Pulse(*item.objFull);
}

void AddDailyGift(Object& widget) {
  auto& item = widget.Add<DailyItem>();
  Object& face = AddMedallion(widget).OnTap(item, &DailyItem::OnButtonTaped).GetObject();
  item.objContent = face;
  kit::Bob(kit::Icon(face, "ui/gift", kFigure, 104).GetObject(), 4);
  kit::Tag(face, TextId::DailyGift, kPlaque, kPlaqueSize);
  kit::Badge(face, "!", kCorner);
}

}  // namespace

// The names given here also name the buttons: "StarChest" yields a medallion "StarChest" and an
// open button "OpenStarChest".
void AddMedallions(Object& canvas, Menu& menu) {
  AddLevelChest(canvas.AddChild("LevelChest", {-kSide, kLowerRow}));
  AddStarChest(canvas.AddChild("StarChest", {-kSide, kUpperRow}), menu);
  AddPiggy(canvas.AddChild("Piggy", {kSide, kUpperRow}));
  AddDailyGift(canvas.AddChild("Daily", {kSide, kLowerRow}));
}
