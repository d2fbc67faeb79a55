#pragma once

enum class BallType {
  NomalBall,
  FireBall,      // a shot that flies on through every ball it touches
  DestroyBall,   // a shot that takes the one ball it hits
  DestroyColor,  // a shot that takes every ball of the colour it hits
  Corlorful,     // a shot that matches the colours on both its sides
  StoneBall,
  BurnBall,
  Count,
};
