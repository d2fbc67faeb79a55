#pragma once

class Atlas;
class FilePort;

// The art is made in two sets: 1.5 pixels a unit, and 3 for large screens.
enum class ArtSet { Normal, Large };

// The set that is sharp at so many pixels a canvas unit.
ArtSet ArtSetFor(float density);

// Throws when the art has not been built.
void LoadAtlasIndex(Atlas& atlas, FilePort& files, ArtSet set);
