#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/draw/Renderer.h"

// What an emitter sends out. Lengths are canvas units; each particle draws its own value from every span.
struct ParticleStyle {
  struct Span {
    float min = 0;
    float max = min;
  };

  std::vector<Sprite> sprites;
  std::vector<Color> colors{kWhite};
  bool additive = false;

  int burst = 0;       // at once, whenever the emitter is shown
  float rate = 0;      // a second, after that
  float duration = 0;  // of the steady stream; 0: for ever
  Vec2 area{};         // the box they start in
  Span radius;         // and how far along their direction

  Span life{1};
  Span direction{0, 360};
  Span speed;
  Vec2 gravity{};
  float drag = 0;  // the share of the speed lost a second, as a rate

  Span scale{1};
  Span rotation;
  Span spin;                  // degrees a second
  bool facesOutward = false;  // the rotation counts from the direction
  // Over a particle's life, 0 to 1.
  Curve scaleOverLife{{0, 1}};
  Curve alphaOverLife{{0.6f, 1}, {1, 0}};

  bool trails = false;  // a particle stays where it was born when the emitter moves on
};

// An emitter, for use under a canvas. A particle is only its birth and a seed: its whole flight is worked out when it
// is drawn, so a run that draws nothing pays next to nothing.
class Particles final : public Renderer {
 public:
  explicit Particles(ParticleStyle style);

 private:
  struct Particle {
    double birth;
    std::uint64_t seed;
    Affine emitter;  // for a trail
  };

  void OnEnable() override;
  void Animate() override;
  void Draw(Painter& painter) override;
  void Emit(double birth);
  void DrawParticle(Painter& painter, const Particle& particle) const;

  ParticleStyle style_;
  std::vector<Particle> particles_;
  double age_ = 0;
  int streamed_ = 0;
};
