#include "crosspromo/AdManager.h"

#include "crosspromo/BigAd.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/time/DateTime.h"

namespace {

// The open levels from which each feed is due.
constexpr int kBigFeedLevels = 2;
constexpr int kSideFeedLevels = 3;
constexpr int kMoreGamesFeedLevels = 4;

}  // namespace

void AdManager::Create() {
  if (!Instance()) Scene::AddKeptObject("AdManager").Add<AdManager>();
}

bool AdManager::CanShow() const {
  const DateTime couldShowTime = *DateTime::FromCalendar(2019, 11, 11);
  return DateTime::Now() > couldShowTime;
}

// The built-in entries are in the icon list before any feed's text is read.
void AdManager::Start() {
  AddBuildInAds();
  StartFeed(kIconFeed, &AdManager::ParseNetContent);
  CheckLoadAd();
  Listen(LevelDataManager::Instance().actionOpenLevelChanged, [this] { CheckLoadAd(); });
}

void AdManager::OnDestroy() { actionMoreGamesChanged->Clear(); }

// At most one feed a call, each once a run.
void AdManager::CheckLoadAd() {
  const int openLevels = LevelDataManager::Instance().OpenLevelsCount();
  if (openLevels >= kBigFeedLevels && !hadLoadBig) {
    hadLoadBig = true;
    StartSequence("BigAd", BigAd::Instance().LoadItems(Ref<Component>(this)));
  } else if (openLevels >= kSideFeedLevels && !hadLoadLeft) {
    hadLoadLeft = true;
    StartFeed(kSideFeed, &AdManager::ParseLeftNextContent);
  } else if (openLevels >= kMoreGamesFeedLevels && !hadLoadMore) {
    hadLoadMore = true;
    StartFeed(kMoreGamesFeed, &AdManager::LoadMoreGames);
  }
}

void AdManager::StartFeed(const AdFeed& feed, Sequence (AdManager::*build)(std::string)) {
  FeedBuilder builder = [this, build](std::string text) { return (this->*build)(std::move(text)); };
  StartSequence(feed.cacheKey, FollowFeed(Ref<Component>(this), feed, std::move(builder)));
}
