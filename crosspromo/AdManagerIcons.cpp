#include <algorithm>
#include <array>
#include <string>

#include "crosspromo/AdManager.h"
#include "crosspromo/feeds/AdPicture.h"
#include "engine/core/Runtime.h"
#include "foundation/Stored.h"

namespace {

constexpr float kPause = 0.2f;
// The feed comes from outside: more than this many of its games would only cost memory, since the row shows five.
constexpr std::size_t kMostFeedGames = 30;

struct BuiltInGame {
  std::string_view marketUrl;
  std::string_view icon;
};

// Six games of the maker, in their fixed order.
constexpr std::array<BuiltInGame, 6> kBuiltInGames{{
    {"market://details?id=net.tallowfern.buzzhive", "promo/30"},
    {"market://details?id=net.tallowfern.cuppaswap", "promo/31"},
    {"market://details?id=net.tallowfern.puddlewhale", "promo/61"},
    {"market://details?id=net.tallowfern.acornhop", "promo/134"},
    {"market://details?id=net.tallowfern.kitedrift", "promo/143"},
    {"market://details?id=net.tallowfern.dotbeetle", "promo/155"},
}};

}  // namespace

void AdManager::AddBuildInAds() {
  for (const auto& [marketUrl, icon] : kBuiltInGames) {
    adLoadedMarketURL.emplace_back(marketUrl);
    listAppIconSprite.emplace_back(icon);
  }
  isIconAdReady = true;
  actionIconAdReady->Raise();
}

// Store and picture addresses may come in any order; the k-th of each belong together.
Sequence AdManager::ParseNetContent(std::string text) {
  std::vector<std::string_view> marketUrls;
  std::vector<std::string_view> iconUrls;
  for (const std::string_view token : FeedTokens(text)) {
    if (Contains(token, "market:")) marketUrls.push_back(token);
    if (Contains(token, "http:") || Contains(token, "https:")) iconUrls.push_back(token);
  }
  const std::size_t pairs = std::min(marketUrls.size(), iconUrls.size());
  if (pairs > kMostFeedGames) {
    Log("left out " + std::to_string(pairs - kMostFeedGames) + " games of the icon feed, which takes the first " +
        std::to_string(kMostFeedGames));
  }
  for (std::size_t k = 0; k < pairs && k < kMostFeedGames; ++k) {
    if (std::ranges::find(adLoadedMarketURL, Trimmed(marketUrls[k])) != adLoadedMarketURL.end()) continue;
    iconAdnetMarketUrls.emplace_back(marketUrls[k]);
    iconAdnetIconUrls.emplace_back(iconUrls[k]);
  }
  Sequence loading = LoadIconAdSprite();
  co_await loading;
}

// From the last entry to the first, each inserted in front: the feed's games stand before the built-in ones, in the
// feed's order.
Sequence AdManager::LoadIconAdSprite() {
  for (std::size_t k = iconAdnetMarketUrls.size(); k-- > 0;) {
    if (Contains(iconAdnetIconUrls[k], projId)) continue;
    if (const std::optional<AdEntry> entry =
            AdEntry::Read(kIconShelf.list, iconAdnetMarketUrls[k], iconAdnetIconUrls[k])) {
      AdPicture picture(kIconShelf, *entry);
      co_await picture.Load();
      if (picture.Result()) {
        listAppIconSprite.insert(listAppIconSprite.begin(), picture.Result());
        adLoadedMarketURL.insert(adLoadedMarketURL.begin(), entry->marketUrl);
      }
    }
    co_await Seconds(kPause);
  }
  IconAdSort();
  actionIconAdReady->Raise();
}

int AdManager::GetIconAdTapTimes(std::string_view url) { return stored::Count("tap_times" + std::string(url)); }

// Not a stable order: equal counts end as this exchange leaves them.
void AdManager::IconAdSort() {
  std::vector<std::string> urls = std::move(adLoadedMarketURL);
  std::vector<Sprite> sprites = std::move(listAppIconSprite);
  for (std::size_t i = 0; i + 1 < urls.size(); ++i) {
    for (std::size_t j = i + 1; j < urls.size(); ++j) {
      if (GetIconAdTapTimes(urls[j]) >= GetIconAdTapTimes(urls[i])) continue;
      std::swap(urls[i], urls[j]);
      std::swap(sprites[i], sprites[j]);
    }
  }
  adLoadedMarketURL = std::move(urls);
  listAppIconSprite = std::move(sprites);
}
