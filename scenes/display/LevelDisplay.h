#pragma once

class Object;
class Text;

// All of the level scene that lies over the play field: the canvas "CanvasUI" with the top bar and the boosters, the
// lesson overlay and the panel root. Returns the score's label.
Text& BuildLevelDisplay(Object& root);
