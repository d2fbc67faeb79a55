#pragma once

#include <string_view>

// How one language is set. Lengths are ems.
struct Typeface {
  const char* families;  // the first that has a character draws it
  float scale;           // evens out the faces' apparent sizes
  float linePitch;
  float baselineDrop;  // from the middle of a line
};

// Dosis where it has all of the language's letters, else Comfortaa; other scripts take their figures from Dosis.
const Typeface& TypefaceFor(std::string_view language);

// For a text that Dosis cannot set alone, so that no word is in two faces.
const Typeface& WideTypeface();
