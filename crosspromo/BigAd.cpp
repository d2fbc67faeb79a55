/*
 * Loads the big pictures from their feed and hands them out in rotation. LoadItems lets FollowFeed
 * call BuildList, which fills spriteBigAd and listMarketUrl in step and sorts them by stored taps.
 * GetAdSprite and OpenMarket then share showIndex, so a tap opens the page of the picture last
 * handed out.
 */
#include "crosspromo/BigAd.h"

#include <algorithm>
#include <array>

#include "crosspromo/AdManager.h"
#include "crosspromo/feeds/AdPicture.h"
#include "engine/core/Runtime.h"
#include "engine/ports/SystemPort.h"
#include "foundation/Stored.h"

namespace {

constexpr int kPictures = 3;
constexpr float kPause = 0.6f;
constexpr int kShowsEach = 3;
// Pictures of this game and of these others are never shown here.
constexpr std::array<std::string_view, 4> kPassedOver{AdManager::projId, "147", "102", "150"};

bool IsPassedOver(std::string_view pictureUrl) {
  return std::ranges::any_of(kPassedOver, [&](std::string_view id) { return Contains(pictureUrl, id); });
}

}  // namespace

Sequence BigAd::LoadItems(Ref<Component> runner) {
  hasBigAdLoaded = false;
  Sequence following = FollowFeed(runner, kFeed, [this](std::string text) { return BuildList(std::move(text)); });
  co_await following;
}

Sequence BigAd::BuildList(std::string text) {
  spriteBigAd.clear();
  listMarketUrl.clear();
  // The views point into text, which this sequence holds by value, so they last across the waits.
  const std::vector<std::string_view> tokens = FeedTokens(text);
  int processed = 0;
  for (std::size_t k = 0; 2 * k + 1 < tokens.size() && processed < kPictures; ++k) {
    if (IsPassedOver(tokens[2 * k + 1])) continue;
    const std::optional<AdEntry> entry = AdEntry::Read(kBigShelf.list, tokens[2 * k], tokens[2 * k + 1]);
    if (entry && !entry->IsOurOwn()) {
      AdPicture picture(kBigShelf, *entry);
      co_await picture.Load();
      picture.AddTo(spriteBigAd, listMarketUrl);
    }
    hasStartAdLoaded = true;
    // Refused entries and failed pictures count too, so one failure among the three leaves two
    // pictures and hasBigAdLoaded false. Passed-over ones do not count.
    if (++processed < kPictures) co_await Seconds(kPause);
  }
  SortByClickCOunt();
  hasBigAdLoaded = spriteBigAd.size() >= kPictures;
  AdManager::Instance()->CheckLoadAd();
}

// Not a stable order: equal counts end as this exchange leaves them.
void BigAd::SortByClickCOunt() {
  const auto taps = [this](std::size_t i) { return stored::Count(listMarketUrl[i]); };
  for (std::size_t i = 0; i < listMarketUrl.size(); ++i) {
    for (std::size_t j = 0; j < listMarketUrl.size(); ++j) {
      if (taps(i) >= taps(j)) continue;
      std::swap(spriteBigAd[i], spriteBigAd[j]);
      std::swap(listMarketUrl[i], listMarketUrl[j]);
    }
  }
}

Sprite BigAd::GetAdSprite() {
  // The third call already moves on: calls 1 and 2 give picture 0, calls 3 to 5 picture 1.
  if (++showTimes >= kShowsEach) {
    ++showIndex;
    showTimes = 0;
  }
  if (spriteBigAd.empty()) return {};
  // showIndex only grows, and the remainder fits it to the list's present length.
  return spriteBigAd[showIndex % spriteBigAd.size()];
}

void BigAd::OpenMarket() {
  if (listMarketUrl.empty()) return;
  const std::string url = listMarketUrl[showIndex % listMarketUrl.size()];
  stored::ChangeCount(url, 1);
  CurrentPorts().system.OpenAddress(url);
  ++showIndex;
  showTimes = 0;
}
