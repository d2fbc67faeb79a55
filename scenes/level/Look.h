#pragma once

#include <array>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/animation/Particles.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// What the builders of a level's actors share. Lengths are canvas units.
namespace look {

// Places in the picture. Chain balls take the orders from 0, or from 300 on a bridge; the magazine takes 499 and 501.
inline constexpr Sorting kOnTheGround{SortingLayer::Default, -10};
inline constexpr Sorting kDragonBody{SortingLayer::Default, 498};
inline constexpr Sorting kDragonHead{SortingLayer::Default, 500};
inline constexpr Sorting kOverTheBalls{SortingLayer::Game, 100};
inline constexpr Sorting kScreenEffects{SortingLayer::Effects, -1};
inline constexpr Sorting kBursts{SortingLayer::Effects, 0};
inline constexpr Sorting kFlying{SortingLayer::Effects, 1};
inline constexpr Sorting kPopUps{SortingLayer::Effects, 2};
inline constexpr Sorting kOverTheDisplay{SortingLayer::Top, 0};

struct BallColor {
  std::string_view name;
  Color face;
  Color ink;
};

// By colour index.
inline constexpr std::array<BallColor, 6> kBallColors{{{"red", Color::Hex(0xEE2442), Color::Hex(0x9A0C2C)},
                                                       {"blue", Color::Hex(0x1E86F5), Color::Hex(0x123CA8)},
                                                       {"yellow", Color::Hex(0xFFD91E), Color::Hex(0x96580A)},
                                                       {"green", Color::Hex(0x2FBF3A), Color::Hex(0x0A642C)},
                                                       {"violet", Color::Hex(0xA23CE8), Color::Hex(0x56169C)},
                                                       {"orange", Color::Hex(0xFF7F14), Color::Hex(0xA83A04)}}};

inline constexpr Color kSunlight = Color::Hex(0xFFE680);
inline constexpr Color kFirelight = Color::Hex(0xFF7A1E);

// A child of a world object whose own children are in canvas units, at the size they were drawn when the parent has
// the world scale `parentScale`.
Object& AddStage(Object& parent, float parentScale = 1);
// The same, with a place of its own in the picture.
Object& AddStage(Object& parent, Sorting sorting, float parentScale = 1);

Object& AddPicture(Object& parent, const Sprite& sprite, Color color = kWhite);
// A picture that adds its light to what lies behind.
Object& AddLight(Object& parent, const Sprite& sprite, Color color);
Object& AddParticles(Object& parent, ParticleStyle style, Vec2 at = {});

// For use inside a template: each plays from its start whenever the object is shown.
void PlayOnce(Object& object, Clip clip);
void PlayLooping(Object& object, Clip clip);

}  // namespace look
