#include "crosspromo/AdManager.h"
#include "crosspromo/feeds/AdPicture.h"

namespace {

constexpr float kPause = 0.3f;
constexpr std::size_t kMostEntries = 5;

}  // namespace

// Pairs of a store address and a picture, in order; the first five pictures that load are kept.
Sequence AdManager::ParseLeftNextContent(std::string text) {
  const std::vector<std::string_view> tokens = FeedTokens(text);
  leftAdSprite.clear();
  leftAdUrl.clear();
  for (std::size_t k = 0; 2 * k + 1 < tokens.size() && leftAdSprite.size() < kMostEntries; ++k) {
    const std::optional<AdEntry> entry = AdEntry::Read(kSideShelf.list, tokens[2 * k], tokens[2 * k + 1]);
    if (entry && !entry->IsOurOwn()) {
      AdPicture picture(kSideShelf, *entry);
      co_await picture.Load();
      picture.AddTo(leftAdSprite, leftAdUrl);
    }
    co_await Seconds(kPause);
  }
  CheckLoadAd();
  if (!leftAdSprite.empty()) isLeftLoaded = true;
}
