#pragma once

#include "engine/core/Object.h"

// What the player has to spend, kept up to date. Unlike the wallet's counters these do not lead to the store.
void AddGemBalance(Object& parent, Vec2 at);
void AddCoinBalance(Object& parent, Vec2 at);

// A twinkling stage with a light at its centre, for the goods to stand on.
Object& AddShowcase(Object& parent, Vec2 at, Vec2 size);
