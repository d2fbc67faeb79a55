#pragma once

#include <initializer_list>

#include "engine/animation/Rig.h"

// What the figures' builders share.
namespace kit {

// `middle` is where the figure's middle lies on the canvas of its parts.
inline Rig& AddRig(Object& parent, std::string_view name, Vec2 at, float scale, Vec2 middle = {}) {
  return parent.AddChild(name, at).SetLocalScale(scale).AddChild("Rig", -middle).Add<Rig>();
}

// Shows one part in place of another during each span of time.
struct Span {
  float from;
  float to;
};
void Substitute(Clip& clip, Object& usual, Object& other, const std::vector<Span>& spans);

// Squashes and stretches a part, keeping its bulk.
void Squash(Clip& clip, Object& part, std::initializer_list<Curve::Key> heights);

}  // namespace kit
