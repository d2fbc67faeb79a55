#pragma once

#include "scenes/kit/Gauges.h"

// Counters that follow the player's wallet and open the store.
namespace kit {

CounterParts CoinsCounter(Object& parent, Vec2 at);
CounterParts GemsCounter(Object& parent, Vec2 at);

}  // namespace kit
