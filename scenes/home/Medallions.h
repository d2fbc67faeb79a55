#pragma once

class Menu;
class Object;

// The rewards down the sides of the home screen: both chests, the piggy bank and the daily gift.
void AddMedallions(Object& canvas, Menu& menu);
