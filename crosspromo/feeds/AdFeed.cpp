#include "crosspromo/feeds/AdFeed.h"

#include "crosspromo/feeds/AdEntry.h"
#include "crosspromo/feeds/AdFetch.h"
#include "engine/core/Runtime.h"
#include "engine/services/Prefs.h"

namespace {

// A feed names a few games; a longer answer is no feed, and is not kept.
constexpr std::size_t kMostFeedBytes = 64 << 10;

// The answer's text, which is also stored when it came; empty when it did not.
Sequence FetchText(AdFeed feed, std::shared_ptr<std::string> text) {
  const std::string url = Runtime::Current().Options().adServer + std::string(feed.path);
  AdFetch fetch(url);
  co_await fetch.Finished();
  std::optional<std::string> body = fetch.Body();
  if (!body || body->size() > kMostFeedBytes) {
    const std::string why =
        body ? std::to_string(body->size()) + " bytes are more than a feed may hold" : fetch.Failure();
    Log("took no answer from the advert feed " + AdEntry::ForTheLog(url) + ": " + why);
    co_return;
  }
  Prefs::SetString(feed.cacheKey, *body);
  *text = std::move(*body);
}

}  // namespace

Sequence FollowFeed(Ref<Component> owner, AdFeed feed, FeedBuilder build) {
  const auto text = std::make_shared<std::string>(Prefs::GetString(feed.cacheKey));
  const bool cached = !text->empty();
  if (!cached) {
    Sequence downloading = FetchText(feed, text);
    co_await downloading;
  }
  Sequence building = build(*text);
  if (cached && !feed.refreshAfterBuilding) {
    owner->StartSequence(std::move(building));
  } else {
    co_await building;
  }
  if (cached) {
    Sequence refreshing = FetchText(feed, std::make_shared<std::string>());
    co_await refreshing;
  }
}
