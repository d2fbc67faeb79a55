#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

// One of the advert server's lists, and the preference under which its last good answer is kept.
struct AdFeed {
  std::string_view cacheKey;
  std::string_view path;
  // The refresh waits for the list to be built, instead of running beside it.
  bool refreshAfterBuilding = false;
};

// Builds a list from a feed's text, which may be empty.
using FeedBuilder = std::function<Sequence(std::string text)>;

// What every feed does once a run. With a cached text, the list is built from it at once and a fresh download only
// replaces the cache, for the next run. Without one, the download comes first and the list is built from its answer.
// Only a successful answer of at most 64 KiB is stored, so a failed one leaves a good cache as it was. `owner` runs a
// building that goes on beside the refresh.
Sequence FollowFeed(Ref<Component> owner, AdFeed feed, FeedBuilder build);
