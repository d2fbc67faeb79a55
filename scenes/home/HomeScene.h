#pragma once

// Registers the scene "Menu" and the templates that only it uses.
void RegisterHomeScene();
