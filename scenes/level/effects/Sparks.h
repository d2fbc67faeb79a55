#pragma once

#include "engine/animation/Particles.h"

// The particles that several effects are made of. A `reach` is how far the fastest get, in canvas units.
namespace sparks {

// Solid bits that tumble outward and drop.
ParticleStyle Debris(std::vector<Sprite> sprites, int count, float reach);
ParticleStyle Twinkles(int count, float reach);
// Puffs that swell as they fade.
ParticleStyle Smoke(Color color, int count, float reach);
// One ring that races outward.
ParticleStyle Wave(Color color, float radius, float seconds);
// One flare of light.
ParticleStyle Flash(Color color, float radius, float seconds);
// Twinkles that keep appearing in an area, and stay behind when the emitter moves.
ParticleStyle Glitter(float perSecond, Vec2 area);

}  // namespace sparks
