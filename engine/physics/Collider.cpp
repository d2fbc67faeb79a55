/*
 * Enters each collider into the physics list as it awakes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

void Collider::Awake() { Physics::Instance().Add(*this); }
