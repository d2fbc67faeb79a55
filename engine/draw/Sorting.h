#pragma once

#include <compare>

// Back to front.
enum class SortingLayer {
  Background,  // ground, track and props
  Default,     // balls and the shooter
  Game,        // what lies on a ball, and tunnel roofs
  Effects,     // bursts and pop-ups
  Display,     // the bar, counters and buttons of a scene
  Guide,       // a lesson's overlay
  Top,         // what a lesson is about, and things that fly over the display
  Panels,
};

// Things of equal sorting are drawn in the order of the hierarchy.
struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};
