#pragma once

class Menu;
class Object;

// The row along the top of the home screen: lives, coins and gems, then the rate, share and settings buttons.
void AddTopRow(Object& canvas, Menu& menu);
