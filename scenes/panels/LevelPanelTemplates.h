#pragma once

class Object;

// The panels that interrupt or end a level.
Object& BuildPausePanel(Object& parent);
Object& BuildContinuePanel(Object& parent);
Object& BuildWheelPanel(Object& parent);
Object& BuildCompletePanel(Object& parent);
Object& BuildFailedPanel(Object& parent);
