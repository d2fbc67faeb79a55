#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/feeds/AdFeed.h"
#include "engine/core/MonoSingleton.h"
#include "engine/draw/Sprite.h"

// The cross-promotion service. One is made at start-up, and it survives scene loads. It holds the lists of the
// maker's other games that the advert views show: six built in, and the icon, side and more-games feeds of the advert
// server, which start one at a time as the player opens levels (the big-picture feed is BigAd's). Taps are counted in
// the preferences under keys made from the store address.
class AdManager final : public MonoSingleton<AdManager> {
 public:
  // This game on the advert server: icons and big pictures whose address holds it are not shown.
  static constexpr std::string_view projId = "173";

  static constexpr AdFeed kIconFeed{"icon_ad_string_content", "/ad/get_games_from_cocos2d.php?id=0&lang=zh"};
  static constexpr AdFeed kSideFeed{"left_ad_string_content", "/left_ad/left_ad.php?id=143&lang=en"};
  static constexpr AdFeed kMoreGamesFeed{"more_ad_string", "/ad/new_more/new_more.php?lang=en&id=31"};

  static inline RunStatic<bool> isIconAdReady;
  // The icon list has been filled or reordered.
  static inline RunStatic<Event> actionIconAdReady;
  // At least one big entry and four small ones.
  static inline RunStatic<bool> isMoreGamesLoaded;
  // The more-games entries not tapped yet, 0 to 5.
  static inline RunStatic<int> moreGameCount;
  static inline RunStatic<Event> actionMoreGamesChanged;
  static inline RunStatic<std::vector<Sprite>> listSpriteBigMore;
  static inline RunStatic<std::vector<std::string>> listMarketUrlBigMore;
  static inline RunStatic<std::vector<Sprite>> listSpriteSmallMore;
  static inline RunStatic<std::vector<std::string>> listMarketUrlSmallMore;

  // Does nothing when it exists.
  static void Create();

  // No advert shows before a fixed date of the device's clock.
  bool CanShow() const;
  // Starts the next feed that the open levels have made due, if any.
  void CheckLoadAd();

  static int GetIconAdTapTimes(std::string_view url);
  // Least tapped first.
  void IconAdSort();

  // Entry 0 is the first big one, entry i the small entry i - 1. Empty for an entry that the list does not have.
  static bool IsMoreTaped(int index);
  static std::string GetMoreMarketUrl(int index);
  static Sprite GetMoreMarketSprite(int index);
  static void UpdateMoreCount();

  // The icon list, in parallel.
  std::vector<std::string> adLoadedMarketURL;
  std::vector<Sprite> listAppIconSprite;

  // The side list, in parallel.
  bool isLeftLoaded = false;
  std::vector<Sprite> leftAdSprite;
  std::vector<std::string> leftAdUrl;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void AddBuildInAds();
  Sequence ParseNetContent(std::string text);
  Sequence LoadIconAdSprite();
  Sequence ParseLeftNextContent(std::string text);
  Sequence LoadMoreGames(std::string text);
  Sequence LoadMoreGamesContent();
  // Runs the feed on this component, with its list built by a member.
  void StartFeed(const AdFeed& feed, Sequence (AdManager::*build)(std::string));

  bool hadLoadBig = false;
  bool hadLoadLeft = false;
  bool hadLoadMore = false;
  // Of the icon feed, waiting for their pictures.
  std::vector<std::string> iconAdnetMarketUrls;
  std::vector<std::string> iconAdnetIconUrls;
  std::vector<std::string> pathMoreGamesText;
};
