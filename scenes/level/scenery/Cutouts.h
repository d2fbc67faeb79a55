#pragma once

#include "scenes/level/scenery/Collage.h"

// The sprites of a world's sheet. Whatever follows a path is drawn running along +x, and is lit from the top left.
namespace cutouts {

inline constexpr Cutout kVerge{"verge", {192, 120}};
inline constexpr Cutout kBed{"bed", {192, 84}};
inline constexpr Cutout kShade{"shade", {16, 32}};
inline constexpr Cutout kArrow{"arrow", {16, 24}};
inline constexpr Cutout kKerb{"kerb", {34, 14}, 4};
inline constexpr Cutout kWeed{"weed", {40, 40}, 2};

inline constexpr Cutout kTunnelBody{"tunnel-body", {160, 100}};
inline constexpr Cutout kTunnelMouth{"tunnel-mouth", {72, 116}};
inline constexpr Cutout kTunnelTrim{"tunnel-trim", {80, 80}, 2};
inline constexpr Cutout kBridgeDeck{"bridge-deck", {96, 96}};
inline constexpr Cutout kBridgeEnd{"bridge-end", {40, 112}};

inline constexpr Cutout kFeature{"feature", {260, 200}, 3};
inline constexpr Cutout kProp{"prop", {104, 104}, 6};
inline constexpr Cutout kScatter{"scatter", {64, 64}, 6};

}  // namespace cutouts
