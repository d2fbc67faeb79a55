/*
 * Rechecks the sign of the x scale every update; zero counts as front.
 */
#include "ui/widgets/CardSide.h"

void CardSide::Update() {
  const bool isTurnedAway = GetObject().LocalScale().x < 0;
  back->SetActive(isTurnedAway);
  fronts.front()->SetActive(!isTurnedAway);
}
