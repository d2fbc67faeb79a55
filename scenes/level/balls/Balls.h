#pragma once

#include "gameplay/ball/BallType.h"

class BallSprites;
class Object;

namespace look {

// A plain, stone or burn ball of the chain with that number.
Object& BuildChainBall(Object& parent, BallType kind, int lineIndex);
// A ball for the magazine, switched off until it is fired.
Object& BuildShot(Object& parent, BallType kind);

void FillBallSprites(BallSprites& table);

}  // namespace look
