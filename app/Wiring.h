#pragma once

class Runtime;

// Makes a new runtime the game: registers the scenes and templates, connects the floors, and asks for the first scene.
void WireGame(Runtime& runtime);
