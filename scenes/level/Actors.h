#pragma once

class BonuseCenter;
class ControlOfPl;
class Object;

// Builds all that acts in a level (balls, shooter, holes, markers, bonus icon, pop-ups) and binds it to the
// controller, to its two chains and to the bonus centre.
void BuildActors(Object& root, ControlOfPl& controller, BonuseCenter& bonuses);

// The templates that the rules ask for by name.
void RegisterActorTemplates();
