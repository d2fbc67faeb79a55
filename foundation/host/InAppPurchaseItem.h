#pragma once

// What the host's store sells, by the numbers the host knows them under.
enum class InAppPurchaseItem {
  gems1 = 1,
  gems2,
  gems3,
  gems4,
  gems5,
  gems6,
  bundle1,
  bundle2,
  bundle3,
  bundle4,
  bundle5,
  piggyBank,
};
