#pragma once

class Object;

// Gives the level's canvas its InGame, with the curtain that its clips draw and lift.
void AddCanvasFlows(Object& canvas);
