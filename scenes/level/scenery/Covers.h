#pragma once

#include "scenes/level/scenery/Collage.h"

// Each covers the trail between two distances, and brings its own shadow.
void LayTunnel(Collage& roofs, const Trail& trail, float from, float to, Rng& rng);
void LayBridge(Collage& decks, const Trail& trail, float from, float to);
