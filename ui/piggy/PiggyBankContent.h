#pragma once

#include <array>

#include "engine/animation/Rig.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The piggy on the panel of a won level. A coin, an instance of "RotateCoin", flies from each star and drops that
// star's gems into it. Coins that have not landed when the scene is left are credited all the same, but not one whose
// flight the piggy refused.
class PiggyBankContent final : public Component {
 public:
  static constexpr int kCoins = 3;

  // The first `count` stars have been won, and their coins will follow.
  void ExpectCoins(int count);
  void TryAddCoinsToPiggy(int index);
  void OnButtonPiggyTaped();

  Ref<Object> objPiggy;
  // Shown instead while no piggy takes gems.
  Ref<Object> objOther;
  Ref<Text> textDescription;
  Ref<Text> textCount;
  Ref<Rig> sgPiggy;
  // Each end is a child of its start.
  std::array<Ref<Object>, kCoins> transformGoldStarts;
  std::array<Ref<Object>, kCoins> transformGoldEnds;

 private:
  void Awake() override;
  void OnEnable() override { RefreshContent(); }
  void Update() override;
  void OnDestroy() override;

  void RefreshContent();
  void OnCoinArrived(Object& coin, int index);
  void BounceOff(Object& coin);
  void Swallow(Object& coin, int index);

  // Expected: its star is won and its flight not yet tried.
  enum class Coin { Settled, Expected, Flying };
  std::array<Coin, kCoins> coins_{};
  Subscription onChange_;
};
