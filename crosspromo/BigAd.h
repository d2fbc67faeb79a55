#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/feeds/AdFeed.h"
#include "engine/core/BaseSingleton.h"
#include "engine/draw/Sprite.h"

// The big-picture list: up to three full-screen pictures of the maker's games, least tapped first, handed out in a
// slow rotation to the big-picture panel, its widget and the start-screen advert. The service decides when it is
// fetched, once a run.
class BigAd final : public BaseSingleton<BigAd> {
 public:
  static constexpr std::string_view urlAd = "/newgame/bigad.php?id=1&lang=zh";
  static constexpr AdFeed kFeed{"big_ad_string", urlAd, true};

  // The feed, run by `runner`.
  Sequence LoadItems(Ref<Component> runner);
  // By ascending tap count.
  void SortByClickCOunt();
  // Each picture comes three times before the next, the first only twice. Empty while the list is.
  Sprite GetAdSprite();
  // Counts a tap on the picture shown, opens its store page and moves the rotation on.
  void OpenMarket();

  bool hasBigAdLoaded = false;    // three pictures
  bool hasStartAdLoaded = false;  // an entry has been looked at
  std::vector<Sprite> spriteBigAd;
  std::vector<std::string> listMarketUrl;
  int showIndex = 0;
  int showTimes = 0;

 private:
  Sequence BuildList(std::string text);
};
