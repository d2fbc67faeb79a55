#pragma once

class Object;

// What every scene needs to show panels: their root with its mask, and the advert strip.
void BuildPanelRoot(Object& sceneRoot);
