#pragma once

// The back easings overshoot: In draws back first, Out passes its goal and returns.
enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack, InOutBack, OutBounce, Step };

// Maps a time of 0 to 1 to a progress from 0 to 1. Step jumps at the very end.
float Eased(Ease ease, float t);
