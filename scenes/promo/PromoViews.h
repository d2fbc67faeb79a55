#pragma once

#include "engine/math/Vec.h"

class IconAd;
class Object;

// The views of the maker's other games. None stands over a control or the play field.

// The row of icons on the advert strip.
IconAd& AddIconRow(Object& strip);
// Beside a panel: one picture of the side list.
void AddSideAdvert(Object& parent, Vec2 at);
// On the start screen: a big picture with a cross that puts it away.
void AddStartAdvert(Object& canvas, Vec2 at);
// A medallion that leads to the more-games panel, with the count of games not tapped yet.
void AddMoreGamesButton(Object& canvas, Vec2 at);
// Beside a panel: the big picture of the rotation, and the more-games grid.
void AddBigAdWidget(Object& parent, Vec2 at);
void AddMoreGamesWidget(Object& parent, Vec2 at);

Object& BuildBigAdPanel(Object& parent);
Object& BuildMoreGamesPanel(Object& parent);
