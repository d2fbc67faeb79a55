/*
 * Runs a particle effect that stores for each particle only its birth time, a random seed and a
 * placement. Animate ages the effect, drops old particles and emits new ones by rate. Draw works
 * out position, turn, scale and colour afresh from age and seed, so no particle is moved from
 * frame to frame.
 */
#include "engine/animation/Particles.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Painter.h"
#include "engine/math/Rng.h"

Particles::Particles(ParticleStyle style) : style_(std::move(style)) {
  additive = style_.additive;
  // Room for the burst and the stream alive at once, with a second to spare: a rate of 10 and a
  // longest life of 2 add 30.
  particles_.reserve(style_.burst + static_cast<int>(style_.rate * (style_.life.max + 1)));
}

void Particles::OnEnable() {
  particles_.clear();
  age_ = 0;
  streamed_ = 0;
  for (int i = 0; i < style_.burst; ++i) Emit(0);
}

void Particles::Animate() {
  age_ += Time::Delta();
  // The longest life is the test here, since a particle's own life is drawn from its seed only in
  // DrawParticle, which skips those that ended sooner.
  std::erase_if(particles_, [this](const Particle& particle) { return age_ - particle.birth > style_.life.max; });
  const double streaming = style_.duration > 0 ? std::min<double>(age_, style_.duration) : age_;
  // Births follow the clock and not the frames: at a rate of 10, a first frame of 0.25 seconds
  // emits three particles, born at 0, 0.1 and 0.2.
  for (; streamed_ < streaming * style_.rate; ++streamed_) Emit(streamed_ / double{style_.rate});
}

void Particles::Emit(double birth) {
  particles_.push_back({birth, Random::Cosmetic().Next(), style_.trails ? GetObject().DrawnToWorld() : Affine()});
}

void Particles::Draw(Painter& painter) {
  painter.Begin(*this);
  for (const Particle& particle : particles_) DrawParticle(painter, particle);
}

void Particles::DrawParticle(Painter& painter, const Particle& particle) const {
  // The same seed yields the same numbers every frame, so the order of the draws below must not
  // depend on age; otherwise a particle would jump about.
  Rng rng(particle.seed);
  const auto draw = [&rng](ParticleStyle::Span span) { return rng.Between(span.min, span.max); };
  const auto pick = [&rng](const auto& list) -> auto& { return list[rng.Range(0, static_cast<int>(list.size()))]; };

  const auto age = static_cast<float>(age_ - particle.birth);
  const float lived = age / draw(style_.life);
  if (lived >= 1) return;

  const float direction = draw(style_.direction);
  // Speed that fades exponentially, summed over the age. The result nears 1 / drag, so with a drag
  // of 2 a particle travels at most half a second's worth of its first speed.
  const float glide = style_.drag > 0 ? (1 - std::exp(-style_.drag * age)) / style_.drag : age;
  Vec2 position = style_.gravity * (age * age / 2);
  position.x += style_.area.x * draw({-0.5f, 0.5f});
  position.y += style_.area.y * draw({-0.5f, 0.5f});
  position += DirectionOf(direction) * draw(style_.radius);
  position += DirectionOf(direction) * draw(style_.speed) * glide;
  // The placement at birth takes the point to the world, and the inverse brings it into the space
  // drawn in now, so a moving emitter leaves its particles behind.
  if (style_.trails) position = painter.State().toWorld.InversePoint(particle.emitter.Point(position));

  float rotation = draw(style_.rotation) + (style_.facesOutward ? direction : 0);
  rotation += draw(style_.spin) * age;
  const float scale = draw(style_.scale) * style_.scaleOverLife.Evaluate(lived);
  Color tint = color * pick(style_.colors);
  tint.a *= style_.alphaOverLife.Evaluate(lived);
  painter.AddSprite(pick(style_.sprites).Data(), Affine::From(position, rotation, Vec2(scale)), tint);
}
