#pragma once

#include "scenes/level/scenery/Collage.h"

// The worn ground beside a track and round its hole. All verges go down before any track, which they might cover.
void LayVerge(Collage& floor, const Trail& trail);
// The worn ground round the shooter's dais.
void LayApron(Collage& floor, Vec2 shooter);
// The bed with its shading and direction marks, and the kerbs up to the rim of the hole at the trail's end.
void LayTrack(Collage& floor, const Trail& trail, Rng& rng);
