#pragma once

class Object;

// What lives in the valley and takes no taps: a cloud, birds, the title and the dragon.
void AddHomeScenery(Object& canvas);
