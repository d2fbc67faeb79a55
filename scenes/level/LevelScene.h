#pragma once

// Registers the scene "Level" and every template that it instances by name.
void RegisterLevelScene();
