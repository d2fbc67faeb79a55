#pragma once

#include "tools/sounds/Recording.h"

namespace sounds {

// How loud the loudest fifth of a second seems from two speakers, in decibels below full scale. Like the ear, it
// makes little of deep bass and more of treble.
double Loudness(const Recording& recording);

float Peak(const Signal& signal);

// Made exactly that loud.
Recording Normalised(Recording recording, double loudness);

}  // namespace sounds
