/*
 * Turns the text of the more-games feed into two pairs of lists, big and small, each holding
 * pictures and store addresses at matching indices. LoadMoreGames splits the text into a member,
 * and LoadMoreGamesContent loads the pictures from it and sets isMoreGamesLoaded. The getters join
 * both pairs under one index, over which UpdateMoreCount then counts the new entries.
 */
#include "crosspromo/AdManager.h"
#include "crosspromo/feeds/AdPicture.h"
#include "foundation/Stored.h"

namespace {

constexpr float kPause = 0.3f;
constexpr std::size_t kMostPairs = 8;
constexpr std::size_t kSmallEntries = 4;
// A picture address that ends so is a big entry's.
constexpr std::string_view kBigPicture = "b.jpg";

int Taps(std::string_view marketUrl) { return stored::Count(marketUrl); }

}  // namespace

// The tokens are copied into strings, since the views point into text. An empty text gives one
// empty token and so no pairs.
Sequence AdManager::LoadMoreGames(std::string text) {
  pathMoreGamesText.clear();
  for (const std::string_view token : FeedTokens(Trimmed(text))) pathMoreGamesText.emplace_back(token);
  Sequence loading = LoadMoreGamesContent();
  co_await loading;
}

// Pairs of a picture and a store address. It stops at the fifth small entry, so a big one after that is never met.
Sequence AdManager::LoadMoreGamesContent() {
  isMoreGamesLoaded = false;
  listSpriteBigMore->clear();
  listMarketUrlBigMore->clear();
  listSpriteSmallMore->clear();
  listMarketUrlSmallMore->clear();
  // Integer division drops a last token without a partner: 7 tokens make 3 pairs.
  const std::size_t pairs = std::min(pathMoreGamesText.size() / 2, kMostPairs);
  for (std::size_t k = 0; k < pairs; ++k) {
    const std::string_view pictureUrl = Trimmed(pathMoreGamesText[2 * k]);
    // This feed names the picture first, while Read takes the store address first.
    const std::optional<AdEntry> entry = AdEntry::Read(kMoreGamesShelf.list, pathMoreGamesText[2 * k + 1], pictureUrl);
    if (entry && entry->IsOurOwn()) continue;
    if (entry) {
      AdPicture picture(kMoreGamesShelf, *entry);
      co_await picture.Load();
      if (pictureUrl.ends_with(kBigPicture)) {
        picture.AddTo(listSpriteBigMore, listMarketUrlBigMore);
      } else {
        picture.AddTo(listSpriteSmallMore, listMarketUrlSmallMore);
      }
    }
    // Asked after the append, so the fourth small picture ends the loop without a further pause.
    if (listSpriteSmallMore->size() >= kSmallEntries) break;
    co_await Seconds(kPause);
  }
  isMoreGamesLoaded = !listSpriteBigMore->empty() && listSpriteSmallMore->size() >= kSmallEntries;
  UpdateMoreCount();
}

bool AdManager::IsMoreTaped(int index) {
  const std::string url = GetMoreMarketUrl(index);
  return !url.empty() && Taps(url) == 1;
}

// Index 0 is the first big entry and 1 onwards the small ones, so 3 reads small entry 2. A
// negative index or one past the end gives an empty string.
std::string AdManager::GetMoreMarketUrl(int index) {
  const std::vector<std::string>& urls = index == 0 ? *listMarketUrlBigMore : *listMarketUrlSmallMore;
  const std::size_t at = index == 0 ? 0 : index - 1;
  return index >= 0 && at < urls.size() ? urls[at] : std::string();
}

Sprite AdManager::GetMoreMarketSprite(int index) {
  const std::vector<Sprite>& sprites = index == 0 ? *listSpriteBigMore : *listSpriteSmallMore;
  const std::size_t at = index == 0 ? 0 : index - 1;
  return index >= 0 && at < sprites.size() ? sprites[at] : Sprite();
}

// An entry is new while nothing is stored under its address.
void AdManager::UpdateMoreCount() {
  moreGameCount = 0;
  if (isMoreGamesLoaded) {
    // Five entries, 0 to 4; isMoreGamesLoaded guarantees one big and four small, so no address
    // here is missing.
    for (int index = 0; index <= static_cast<int>(kSmallEntries); ++index) {
      if (Taps(GetMoreMarketUrl(index)) == 0) ++*moreGameCount;
    }
  }
  actionMoreGamesChanged->Raise();
}
