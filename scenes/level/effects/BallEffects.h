#pragma once

class Object;

// What is seen when a ball, or something on it, goes.
namespace look {

Object& BuildRemoval(Object& parent);
// These three are for a ball's child.
Object& BuildIceBurst(Object& parent);
Object& BuildBurning(Object& parent);
Object& BuildExplosion(Object& parent);

Object& BuildFlyingKey(Object& parent);

}  // namespace look
