/*
 * Switches the icon's animator off once its clip has ended.
 */
#include "gameplay/birds/Feather.h"

#include "engine/animation/Animator.h"

void Feather::OnAnimationFinished() { GetObject().Get<Animator>().SetEnabled(false); }
