/*
 * Builds three ways to the maker's other games: a medallion button with a count, a widget and a
 * dialog. The last two share one grid routine, which takes its measures from a GridPlan and fills
 * the lists of whichever behaviour it is given. An entry's place in those lists is also the index
 * that its taps report, so entries must be added in order, the big one first.
 */
#include "crosspromo/views/MoreAdButton.h"
#include "crosspromo/views/MoreAdContent.h"
#include "crosspromo/views/MoreAdCountTip.h"
#include "crosspromo/views/UIMoreGames.h"
#include "scenes/kit/Kit.h"
#include "scenes/promo/PromoViews.h"

namespace {

// Where a grid puts its five entries, the big one first.
struct GridPlan {
  Vec2 bigAt;
  Vec2 bigSize;
  Vec2 bigButtonAt;
  Vec2 bigButtonSize;
  std::array<Vec2, 4> smallAt;
  float smallSide;
  // Measured from the centre of a small picture down to the centre of its button. In the panel,
  // 116 - 86 puts an upper button at 30, and its radius of 42 takes it down to -12, just where the
  // lower pictures begin.
  float smallButtonBelow;
  float smallButtonDiameter;
};

constexpr GridPlan kPanelPlan{
    {-160, 40}, {400, 225}, {-160, -140}, {250, 68}, {{{126, 116}, {296, 116}, {126, -68}, {296, -68}}}, 112, 86, 84};
constexpr GridPlan kWidgetPlan{
    {0, 116}, {288, 162}, {0, 8}, {206, 56}, {{{-111, -86}, {-37, -86}, {37, -86}, {111, -86}}}, 62, 58, 60};

// The behaviour has to offer `iconImage`, `mark` and OnButtonMoreGamesTaped. Each call appends one
// picture and one mark, so a call out of order would leave `index` pointing at another game's
// picture.
template <typename Behaviour>
void AddEntry(Object& parent, Behaviour& grid, int index, Vec2 at, Vec2 size, float markSide) {
  Image& picture = kit::FramedPicture(parent, at, size);
  picture.GetObject().SetName("Game");
  picture.GetObject().Add<Button>(size).OnTap(grid, &Behaviour::OnButtonMoreGamesTaped, index);
  grid.iconImage.push_back(picture);
  grid.mark.emplace_back(kit::Holder(kit::Badge(picture.GetObject(), "!", size / 2.0f - Vec2(6, 6), Vec2(markSide))));
}

// The entries, each with its picture, its new-marker and its download button; both lead to its store page.
template <typename Behaviour>
void AddGrid(Object& parent, Behaviour& grid, const GridPlan& plan) {
  AddEntry(parent, grid, 0, plan.bigAt, plan.bigSize, 36);
  Button& big =
      kit::PillButton(parent, TextId::Download, kit::Green, plan.bigButtonAt, plan.bigButtonSize, "ui/icon-download");
  big.OnTap(grid, &Behaviour::OnButtonMoreGamesTaped, 0);
  // Added in the same order as the pictures, so that entry n of all three lists belongs to the
  // same game.
  grid.downloadButton.emplace_back(big.GetObject());
  for (int index = 1; index <= 4; ++index) {
    const Vec2 at = plan.smallAt[index - 1];
    AddEntry(parent, grid, index, at, Vec2(plan.smallSide), 28);
    Button& small = kit::RoundButton(parent, "ui/icon-download", kit::Green, at - Vec2(0, plan.smallButtonBelow),
                                     plan.smallButtonDiameter);
    small.OnTap(grid, &Behaviour::OnButtonMoreGamesTaped, index);
    grid.downloadButton.emplace_back(small.GetObject());
  }
}

}  // namespace

void AddMoreGamesButton(Object& canvas, Vec2 at) {
  Object& view = canvas.AddChild("MoreGamesView", at);
  auto& button = view.Add<MoreAdButton>();
  Button& face = kit::Hotspot(view, {}, {140, 156});
  button.objContent = face.GetObject().SetName("MoreGames");
  face.OnTap(button, &MoreAdButton::OnButtonMoreTaped);
  kit::Icon(face.GetObject(), "ui/medallion", {});
  // The games icon is a child of the plum disc, so it shares the disc's offset of 7 and stays
  // centred on it.
  kit::Icon(kit::Icon(face.GetObject(), "ui/round-plum", {0, 7}, 100).GetObject(), "ui/icon-games", {}, 60);
  kit::Tag(face.GetObject(), TextId::MoreGames, {0, -57}, {150, 38});

  auto& badge = face.GetObject().AddChild("CountView").Add<MoreAdCountTip>();
  badge.textCount = kit::Badge(badge.GetObject(), {}, {48, 44}, {40, 40});
  // The behaviour sits on CountView and the badge's holder is a separate object, so hiding the
  // badge does not switch off the object that the behaviour is on.
  badge.objContent = kit::Holder(*badge.textCount);
}

void AddMoreGamesWidget(Object& parent, Vec2 at) {
  Object& view = parent.AddChild("MoreGamesWidget", at);
  auto& widget = view.Add<MoreAdContent>();
  // Has to come before the title and the count, which hang on the first picture: front() on an
  // empty list is undefined.
  AddGrid(view, widget, kWidgetPlan);
  // The title and the count go with the big entry, so that a list not yet complete shows nothing at all.
  Object& big = widget.iconImage.front()->GetObject();
  kit::Tag(big, TextId::MoreGames, {10, kWidgetPlan.bigSize.y / 2 + 28}, {200, 42});
  widget.count = kit::Badge(big, {}, {112, kWidgetPlan.bigSize.y / 2 + 38}, {38, 38});
}

Object& BuildMoreGamesPanel(Object& parent) {
  kit::Dialog<UIMoreGames> frame(parent, TextId::MoreGames, {860, 520});
  frame.CloseButton();
  // The frame is passed twice in two roles: as the object to build under, and, dereferenced, as
  // the UIMoreGames whose lists are filled.
  AddGrid(frame, *frame, kPanelPlan);
  frame->count = kit::Badge(frame, {}, {176, 284}, {44, 44});
  return frame.Root();
}
