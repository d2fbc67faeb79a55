/*
 * Runs the cross-promotion service against a scripted HTTP server and checks what ends up in its
 * lists, its save and its data folder. A test lays out feed texts and pictures, calls Boot, lets
 * frames pass with Await or Play, then reads the state of AdManager and BigAd. A feed text is a
 * row of store and picture addresses joined by "*". A second Boot within a test meets the save and
 * cached files of the run before, while hit counts and log lines go on adding up. One test calls
 * AdEntry directly, without a server, and another plays the whole game while the server
 * misbehaves.
 */
#include <gmock/gmock.h>

#include <thread>

#include "crosspromo/AdManager.h"
#include "crosspromo/BigAd.h"
#include "crosspromo/feeds/AdEntry.h"
#include "engine/core/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/services/Prefs.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/controller/ControlOfPl.h"
#include "tests/crosspromo/AdServerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

std::string Market(const std::string& id) { return "market://details?id=net.test." + id; }

// The separator goes in only once there is text before it, so {"a", "b", "c"} gives "a*b*c" with
// no star at either end. An empty first token would therefore leave no trace, not even its star.
std::string Joined(const Names& tokens) {
  std::string text;
  for (const std::string& token : tokens) text += (text.empty() ? "" : "*") + token;
  return text;
}

class AdFeeds : public AdServerFixture {
 protected:
  static AdManager& Ads() { return *AdManager::Instance(); }
  static BigAd& Big() { return BigAd::Instance(); }
  // The 8 is the six built-in games plus the two icons of ServeEverything, so this condition suits
  // only tests that serve exactly that. It says nothing of the side and big pictures, which a test
  // has to check for itself.
  static bool AllLoaded() { return AdManager::isMoreGamesLoaded && Ads().adLoadedMarketURL.size() == 8; }

  // Two icons, two side pictures, three big pictures and a full more-games list.
  void ServeEverything() {
    // The second pair names its picture before its store address, as do all pairs of the
    // more-games list below. The lists are expected to come out the same, so the order within a
    // pair must not matter.
    ServeText(kIconPath,
              Joined({Market("icona"), ServePicture("icona.png"), ServePicture("iconb.png"), Market("iconb")}));
    ServeText(kSidePath,
              Joined({Market("sidea"), ServePicture("sidea.png"), Market("sideb"), ServePicture("sideb.png")}));
    ServeText(kBigPath, Joined({Market("biga"), ServePicture("biga.png"), Market("bigb"), ServePicture("bigb.png"),
                                Market("bigc"), ServePicture("bigc.png")}));
    // The first game of this list becomes the big one and the four after it the small ones. Its
    // picture is 48 pixels wide where the others have 32, so a mix-up of the two kinds shows in
    // the sprite's size.
    Names more{ServePicture("moreb.jpg", 48), Market("moreb")};
    for (const char* small : {"morec", "mored", "moree", "moref"}) {
      more.insert(more.end(), {ServePicture(std::string(small) + ".jpg"), Market(small)});
    }
    ServeText(kMorePath, Joined(more));
  }

  // Returned by value, so a list taken earlier keeps its order when the service sorts or extends
  // its own.
  static Names IconUrls() { return Ads().adLoadedMarketURL; }
};

// The service shows these six before any feed has answered and keeps them behind the feed's games.
// The icon counts that the tests wait for include them: 7 means one game from the feed, 8 two and
// 36 thirty.
const Names kBuiltIn{"market://details?id=net.tallowfern.buzzhive",    "market://details?id=net.tallowfern.cuppaswap",
                     "market://details?id=net.tallowfern.puddlewhale", "market://details?id=net.tallowfern.acornhop",
                     "market://details?id=net.tallowfern.kitedrift",   "market://details?id=net.tallowfern.dotbeetle"};

Names Then(Names front, const Names& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

TEST_F(AdFeeds, AFirstRunDownloadsAndCachesEverythingAndTheNextNeedsNoServer) {
  ServeEverything();
  // Four open levels are enough for all four feeds to start in this run; with fewer, the
  // more-games list would never load and the wait below would fail.
  Boot({{"open_level_count", 4}});
  run->Step();
  EXPECT_EQ(IconUrls(), kBuiltIn) << "before any answer";
  ASSERT_TRUE(Await(AllLoaded));

  EXPECT_EQ(IconUrls(), Then({Market("icona"), Market("iconb")}, kBuiltIn));
  EXPECT_THAT(Ads().leftAdUrl, ElementsAre(Market("sidea"), Market("sideb")));
  EXPECT_TRUE(Ads().isLeftLoaded);
  EXPECT_THAT(Big().listMarketUrl, ElementsAre(Market("biga"), Market("bigb"), Market("bigc")));
  EXPECT_TRUE(Big().hasBigAdLoaded);
  EXPECT_THAT(*AdManager::listMarketUrlBigMore, ElementsAre(Market("moreb")));
  EXPECT_THAT(*AdManager::listMarketUrlSmallMore,
              ElementsAre(Market("morec"), Market("mored"), Market("moree"), Market("moref")));
  EXPECT_EQ(*AdManager::moreGameCount, 5);
  EXPECT_EQ(AdManager::GetMoreMarketSprite(0).Size(), Vec2(48, 48));
  for (const char* path : {kIconPath, kSidePath, kBigPath, kMorePath}) EXPECT_EQ(Hits(path), 1) << path;

  // One file for each downloaded picture: two icons, two side pictures, three big ones and five
  // for more games. The name is a prefix for the feed, the package id and an ending, so the same
  // game can stand in several feeds without its files colliding.
  const std::set<std::string> cached{
      "icon_adnet.test.icona.png",   "icon_adnet.test.iconb.png", "leftnet.test.sideaPause.png",
      "leftnet.test.sidebPause.png", "bigadnet.test.biga_h.png",  "bigadnet.test.bigb_h.png",
      "bigadnet.test.bigc_h.png",    "morenet.test.moreb.jpg",    "morenet.test.morec.jpg",
      "morenet.test.mored.jpg",      "morenet.test.moree.jpg",    "morenet.test.moref.jpg"};
  EXPECT_EQ(DataFiles(), cached);
  const PrefMap saved = run->Saved();
  for (const char* key : {"icon_ad_string_content", "left_ad_string_content", "more_ad_string", "big_ad_string"}) {
    EXPECT_TRUE(saved.contains(key)) << key;
  }

  // With the server gone before the second run, whatever that run lists can only come from the
  // save and the cached files. Boot gets no save this time, so the run goes on from what the first
  // one stored.
  StopServer();
  Boot();
  ASSERT_TRUE(Await(AllLoaded));
  EXPECT_EQ(IconUrls(), Then({Market("icona"), Market("iconb")}, kBuiltIn));
  EXPECT_EQ(Big().listMarketUrl.size(), 3u);
  EXPECT_EQ(*AdManager::moreGameCount, 5);
  // Gives the refreshes time to fail, so that the comparison with the first run's save would catch
  // a cache emptied or overwritten by a failed request.
  Play(5);
  EXPECT_EQ(run->Saved(), saved) << "the failed refreshes keep the caches";
  EXPECT_EQ(DataFiles(), cached);
  EXPECT_FALSE(WroteBesideTheDataFolder());
}

// Follows the thresholds one by one: the icon feed runs with one open level, the big pictures need
// two, the side pictures three and the more-games list four. Each star count set on a level opens
// the next. The five seconds of play after a step give a feed that starts too early the time to
// show up in the hit counts.
TEST_F(AdFeeds, TheFeedsStartOneAfterAnotherAsLevelsOpen) {
  ServeEverything();
  Boot({{"open_level_count", 1}});
  Play(5);
  EXPECT_EQ(Hits(kIconPath), 1);
  EXPECT_EQ(Hits(kBigPath) + Hits(kSidePath) + Hits(kMorePath), 0);

  LevelDataManager::Instance().SetLevelStarCount(1, 3);
  ASSERT_TRUE(Await([] { return BigAd::Instance().hasBigAdLoaded; }));
  Play(5);
  EXPECT_EQ(Hits(kSidePath), 0) << "two levels are open";

  LevelDataManager::Instance().SetLevelStarCount(2, 1);
  ASSERT_TRUE(Await([] { return AdManager::Instance()->isLeftLoaded; }));
  Play(5);
  EXPECT_EQ(Hits(kMorePath), 0);
  LevelDataManager::Instance().SetLevelStarCount(3, 1);
  ASSERT_TRUE(Await([] { return *AdManager::isMoreGamesLoaded; }));
  // A fifth open level passes no further threshold, so every feed must still stand at a single
  // request.
  LevelDataManager::Instance().SetLevelStarCount(4, 1);
  Play(5);
  for (const char* path : {kIconPath, kSidePath, kBigPath, kMorePath}) EXPECT_EQ(Hits(path), 1) << path;
}

// A faulty or hostile server changes nothing that a good one left, writes nothing but pictures into the data
// folder, and leaves the game running.
TEST_F(AdFeeds, AHostileServerLeavesTheGoodCachesAndTheDataFolderAlone) {
  ServeEverything();
  Boot({{"open_level_count", 4}});
  ASSERT_TRUE(Await(AllLoaded));
  const PrefMap saved = run->Saved();
  const std::set<std::string> cached = DataFiles();

  using httplib::DataSink, httplib::Request, httplib::Response;
  const std::function<void(Response&)> answers[] = {
      [](Response& out) { out.status = 500; },
      [](Response& out) {
        out.status = 404;
        out.set_content("not found", "text/plain");
      },
      [](Response& out) {
        // Announces 1000 bytes but delivers 32, then returns false on the next call, which breaks
        // off the answer. The part that arrived looks like the start of a feed, so taking it would
        // damage the cached text.
        out.set_content_provider(1000, "text/plain", [](std::size_t offset, std::size_t, DataSink& sink) {
          return offset == 0 && sink.write("market://details?id=net.test.cut", 32);
        });
      },
      [](Response& out) {
        // Never ends: each call adds 65536 stars, and only the client's own limit can stop the
        // transfer.
        out.set_chunked_content_provider("text/plain", [](std::size_t, DataSink& sink) {
          const std::string chunk(1 << 16, '*');
          return sink.write(chunk.data(), chunk.size());
        });
      },
      [](Response& out) { out.set_content(std::string((64 << 10) + 1, '*'), "text/plain"); },
  };
  // Counts the refusals logged so far, whatever the reason. The server's address is part of the
  // text, and the server stays the same through all the runs, so the count can be compared from
  // one run to the next.
  const auto toldWhy = [&] { return run->system.Logged("took no answer from the advert feed \"" + Address()); };
  int refused = 0;
  for (const auto& answer : answers) {
    for (const char* path : {kIconPath, kSidePath, kBigPath, kMorePath}) {
      // The handler holds its own copy of the answer, because the server belongs to the fixture
      // and outlives this test's local array.
      Serve(path, [answer](const Request&, Response& out) { answer(out); });
    }
    // A line for each feed, the log going on from run to run. A long answer may still be arriving when the server has
    // been asked, so the run goes on until each feed has given up on it.
    refused += 4;
    Boot();
    ASSERT_TRUE(Await([&] { return toldWhy() >= refused && AllLoaded(); }));
    Play(3);
    EXPECT_EQ(run->Saved(), saved);
    EXPECT_EQ(DataFiles(), cached);
    EXPECT_EQ(toldWhy(), refused);
  }
  // The last answer is one byte over 64 KiB, 65536 + 1 = 65537, and each of the four feeds refuses
  // it once. The exact number ties these lines to that answer and not to the endless one.
  EXPECT_EQ(run->system.Logged(": 65537 bytes are more than a feed may hold"), 4);
  EXPECT_FALSE(WroteBesideTheDataFolder());
}

// Checks both halves of a pair. The package id becomes part of a file name, so slashes,
// backslashes, empty parts and characters outside ASCII are refused. The rest of the store address
// is also checked: a space or a control character after a valid id still spoils the entry. A
// picture needs http or https and something after it.
TEST(AdEntryTest, OnlyAStoreAddressOfAPackageAndAWebPictureMakeAnEntry) {
  const std::string picture = "http://ads.example/p.png";
  const std::pair<std::string, std::string> refused[] = {
      {"market://details?id=../../escape", picture},
      {"market://details?id=a/b", picture},
      {"market://details?id=a\\b", picture},
      {"market://details?id=x..y", picture},
      {"market://details?id=.hidden", picture},
      {"market://details?id=trailing.", picture},
      {"market://details?id=", picture},
      {"market://details?id=&ref=x", picture},
      {"market://details?id=caf\xc3\xa9", picture},
      {"market://details?id=net.ok&ref=a b", picture},
      {"market://details?id=net.ok&ref=\x1b[2J", picture},
      {"no_ads", picture},
      {"http://example.com/", picture},
      {"intent://details?id=net.ok", picture},
      {"market://details?id=net.ok", "file:///etc/passwd"},
      {"market://details?id=net.ok", "ftp://example.com/p.png"},
      {"market://details?id=net.ok", "javascript:alert(1)"},
      {"market://details?id=net.ok", "http://"},
  };
  for (const auto& [market, pictureUrl] : refused) EXPECT_FALSE(AdEntry::From(market, pictureUrl)) << market;

  // Blanks, tabs and line ends around either address are dropped before the check, so a feed with
  // line breaks between its tokens still works.
  const std::optional<AdEntry> entry = AdEntry::From(" \tmarket://details?id=net.Game_2.x\r\n", " https://a/b.jpg ");
  ASSERT_TRUE(entry);
  EXPECT_EQ(std::tie(entry->marketUrl, entry->pictureUrl, entry->id),
            std::tie("market://details?id=net.Game_2.x", "https://a/b.jpg", "net.Game_2.x"));
  // The id ends where a further parameter of the address begins.
  for (const std::string market : {"market://details?id=net.ok&referrer=utm_source%3Dfeed",
                                   "market://details?id=net.ok=b", "market://details?id=net.ok&"}) {
    const std::optional<AdEntry> longer = AdEntry::From(market, picture);
    ASSERT_TRUE(longer) << market;
    EXPECT_EQ(std::tie(longer->marketUrl, longer->id), std::tie(market, "net.ok"));
  }
  EXPECT_TRUE(AdEntry::From("market://details?id=velmora", picture)->IsOurOwn());
}

// Big pictures keep their tap count in the save under the bare store address, and icons under
// "tap_times" plus the address. A feed entry called "no_ads" could thus overwrite a setting of
// that name if it were accepted. The save starts with "no_ads" at 0 so that a change would show.
TEST_F(AdFeeds, AFeedCanNameNoFileNoKeyAndNoOtherKindOfAddress) {
  const std::string good = ServePicture("good.png");
  // Read two by two, the nine tokens give four pairs and a leftover. The first two have bad ids,
  // the third has "no_ads" for a picture, and the fourth, with its picture first, is the one that
  // is kept. Hence three refusals are logged.
  ServeText(kIconPath,
            Joined({"market://details?id=../../escape", good, "market://details?id=a/b", good,
                    "market://details?id=ok&x=http://evil", "no_ads", good, "market://details?id=net.test.ok", good}));
  ServeText(kBigPath, Joined({"no_ads", good, "tap_timesx", good, "market://details?id=net.test.local",
                              "file:///etc/hostname", "market://details?id=..", good}));
  Boot({{"open_level_count", 2}, {"no_ads", 0}});
  // The start flag is expected even though no big picture is accepted, so it marks the feed as
  // dealt with and not the list as filled.
  ASSERT_TRUE(
      Await([] { return BigAd::Instance().hasStartAdLoaded && AdManager::Instance()->adLoadedMarketURL.size() > 6; }));
  Play(5);
  EXPECT_EQ(IconUrls(), Then({Market("ok")}, kBuiltIn));
  EXPECT_THAT(Big().listMarketUrl, IsEmpty());
  EXPECT_EQ(DataFiles(), std::set<std::string>{"icon_adnet.test.ok.png"});
  const PrefMap saved = run->Saved();
  EXPECT_EQ(saved.at("no_ads"), PrefValue(0));
  for (const auto& [key, value] : saved) EXPECT_FALSE(key.starts_with("tap_times")) << key;
  EXPECT_FALSE(WroteBesideTheDataFolder());

  // One line for each refused pair, once, however long the game goes on.
  Play(5);
  EXPECT_EQ(run->system.Logged("left out an entry of the icon feed"), 3);
  EXPECT_EQ(run->system.Logged("left out an entry of the big-picture feed"), 3);
  EXPECT_EQ(run->system.Logged("left out an entry of the icon feed, \"market://details?id=a/b\" with \"" + good +
                               "\": the package id is not letters, digits and \"_\" in parts joined by single dots"),
            1);
  EXPECT_EQ(run->system.Logged("left out an entry of the big-picture feed, \"market://details?id=net.test.local\" "
                               "with \"file:///etc/hostname\": the picture is not on http or https"),
            1);
  EXPECT_EQ(run->system.Logged("\"tap_timesx\" with \"" + good +
                               "\": the store address does not begin \"market://details?id=\""),
            1);
}

// The package id alone names the cached file, while the list, the opened page and the tap count
// all use the complete address. Dropping the parameters anywhere in between would lose the
// referrer.
TEST_F(AdFeeds, AStoreAddressWithFurtherParametersIsFiledUnderItsIdAndOpenedWhole) {
  const std::string longer = Market("long") + "&referrer=utm_source%3Dfeed";
  ServeText(kIconPath, Joined({longer, ServePicture("long.png")}));
  ServeText(kBigPath, Joined({longer, ServePicture("longbig.png")}));
  Boot({{"open_level_count", 2}});
  ASSERT_TRUE(Await([] { return Big().listMarketUrl.size() == 1 && Ads().adLoadedMarketURL.size() == 7; }));
  EXPECT_EQ(IconUrls(), Then({longer}, kBuiltIn));
  EXPECT_EQ(DataFiles(), (std::set<std::string>{"icon_adnet.test.long.png", "bigadnet.test.long_h.png"}));
  Big().OpenMarket();
  EXPECT_THAT(run->system.addresses, ElementsAre(longer));
  EXPECT_EQ(Prefs::GetInt(longer), 1);
}

TEST_F(AdFeeds, BrokenAndHugePicturesAreSkippedAndABrokenFileIsFetchedAgain) {
  const std::string png = PngOf(32, 32);
  // Four different failures: bytes that are no picture, a PNG cut in half, one of 4097 by 1
  // pixels, and 5 MiB of filler. The last is refused during the download, so it is logged with
  // another reason than the other three.
  const std::pair<const char*, std::string> pictures[] = {
      {"garbage", "not a picture at all"},
      {"cut", png.substr(0, png.size() / 2)},
      {"wide", PngOf(4097, 1)},
      {"heavy", std::string(5 << 20, 'x')},
  };
  Names side;
  for (const auto& [name, bytes] : pictures) {
    // The init-capture copies the bytes into the handler, which is still called after this loop,
    // and possibly after the array has gone.
    Serve(std::string("/pictures/") + name, [bytes = bytes](const httplib::Request&, httplib::Response& response) {
      response.set_content(bytes, "image/png");
    });
    side.insert(side.end(), {Market(name), PictureAddress(name)});
  }
  side.insert(side.end(), {Market("fine"), ServePicture("fine.png")});
  ServeText(kSidePath, Joined(side));
  // A cached picture that does not decode counts as missing.
  std::ofstream(std::filesystem::path(DataFolder()) / "leftnet.test.finePause.png") << "damaged";

  Boot({{"open_level_count", 3}, {"big_ad_string", "x"}});
  ASSERT_TRUE(Await([] { return AdManager::Instance()->isLeftLoaded; }));
  EXPECT_THAT(Ads().leftAdUrl, ElementsAre(Market("fine")));
  EXPECT_EQ(Ads().leftAdSprite.front().Size(), Vec2(32, 32));
  EXPECT_EQ(DataFiles(), std::set<std::string>{"leftnet.test.finePause.png"});
  EXPECT_TRUE(run->files.DecodePicture(*run->files.ReadData("leftnet.test.finePause.png")));
  // The damaged file that was fetched again is no complaint.
  EXPECT_EQ(run->system.Logged("left out"), 4);
  EXPECT_EQ(run->system.Logged("left out net.test.heavy from the side list: its picture \"" + PictureAddress("heavy") +
                               "\" could not be downloaded: the answer is too large"),
            1);
  for (const char* name : {"garbage", "cut", "wide"}) {
    EXPECT_EQ(run->system.Logged("left out net.test." + std::string(name) + " from the side list: its picture \"" +
                                 PictureAddress(name) + "\" is no whole PNG or JPEG of a size that the game takes"),
              1)
        << name;
  }
}

// A store's usual icon, a tall side picture and wide banners are scaled down to their lists' sides as they are cached,
// and from then on are read from their files as they are.
TEST_F(AdFeeds, PicturesLongerThanTheirListAreScaledDownOnceAsTheyAreCached) {
  ServeText(kIconPath, Joined({Market("icon"), ServePicture("icon.png", 1024)}));
  ServeText(kSidePath, Joined({Market("side"), ServePicture("side.png", 1440, 2560)}));
  Names big;
  for (const char* name : {"biga", "bigb", "bigc"}) {
    big.insert(big.end(), {Market(name), ServePicture(std::string(name) + ".png", 2560, 1440)});
  }
  ServeText(kBigPath, Joined(big));
  // The longer side is brought to 512 for icons, 1024 for side pictures and 2048 for big ones, the
  // other in proportion. So 1440 by 2560 becomes 1440 * 1024 / 2560 = 576 by 1024, and 2560 by
  // 1440 becomes 2048 by 1152.
  const std::tuple<std::string, std::string, Vec2> pictures[] = {
      {"icon.png", "icon_adnet.test.icon.png", {512, 512}},   {"side.png", "leftnet.test.sidePause.png", {576, 1024}},
      {"biga.png", "bigadnet.test.biga_h.png", {2048, 1152}}, {"bigb.png", "bigadnet.test.bigb_h.png", {2048, 1152}},
      {"bigc.png", "bigadnet.test.bigc_h.png", {2048, 1152}},
  };

  for (const char* start : {"first", "second"}) {
    SCOPED_TRACE(std::string(start) + " start");
    Boot({{"open_level_count", 3}});
    ASSERT_TRUE(Await([] {
      return AdManager::Instance()->adLoadedMarketURL.size() == 7 && AdManager::Instance()->isLeftLoaded &&
             BigAd::Instance().hasBigAdLoaded;
    }));
    EXPECT_EQ(IconUrls().front(), Market("icon"));
    EXPECT_EQ(Ads().listAppIconSprite.front().Size(), Vec2(512, 512));
    ASSERT_THAT(Ads().leftAdUrl, ElementsAre(Market("side")));
    EXPECT_EQ(Ads().leftAdSprite.front().Size(), Vec2(576, 1024));
    for (const Sprite& shown : Big().spriteBigAd) EXPECT_EQ(shown.Size(), Vec2(2048, 1152));
    for (const auto& [served, file, size] : pictures) {
      const std::optional<Picture> cached = run->files.DecodePicture(run->files.ReadData(file).value_or(""));
      ASSERT_TRUE(cached) << file;
      EXPECT_EQ(Vec2(cached->width, cached->height), size) << file;
      // The count runs over both starts, so 1 on the second pass means that the scaled file was
      // used and the picture was not asked for again.
      EXPECT_EQ(Hits("/pictures/" + served), 1) << served;
    }
    EXPECT_EQ(run->system.Logged("left out"), 0);
  }
}

// Covers a file that is already in the folder at 600 by 600 when the feed names it. It is read,
// scaled to 512 and written back, so the next start finds it at the right size, and the server
// never sees a request for it.
TEST_F(AdFeeds, ACachedPictureLongerThanItsListIsScaledDownAndNotFetchedAgain) {
  ServeText(kIconPath, Joined({Market("icon"), ServePicture("icon.png", 600)}));
  std::ofstream(DataFolder() / "icon_adnet.test.icon.png", std::ios::binary) << PngOf(600, 600);
  Boot();
  ASSERT_TRUE(Await([] { return AdManager::Instance()->adLoadedMarketURL.size() == 7; }));
  EXPECT_EQ(Ads().listAppIconSprite.front().Size(), Vec2(512, 512));
  EXPECT_EQ(Hits("/pictures/icon.png"), 0);
  const std::optional<Picture> cached = run->files.DecodePicture(*run->files.ReadData("icon_adnet.test.icon.png"));
  ASSERT_TRUE(cached);
  EXPECT_EQ(Vec2(cached->width, cached->height), Vec2(512, 512));
}

TEST_F(AdFeeds, AServerThatStopsAnsweringIsGivenUpAndTheRestGoesOn) {
  // Sends one star every 20 ms and never finishes. Because bytes keep coming, a limit on silence
  // alone would not end it, and at some 50 bytes a second a 64 KiB limit would take over twenty
  // minutes. Only a limit on the whole transfer helps.
  const auto trickle = [](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return sink.write("*", 1);
    });
  };
  Serve(kIconPath, trickle);
  Serve("/pictures/slow.png", trickle);
  ServeText(kBigPath, Joined({Market("slow"), PictureAddress("slow.png"), Market("quick"), ServePicture("quick.png")}));
  Boot({{"open_level_count", 2}});
  int announced = 0;
  // Subscribed before Await runs the first frames, so the announcement of the built-in games is
  // counted as well as the one after the icon feed is given up.
  const Subscription counting = AdManager::actionIconAdReady->Subscribe([&announced] { ++announced; });
  ASSERT_TRUE(Await([] { return BigAd::Instance().listMarketUrl.size() == 1; }));
  EXPECT_THAT(Big().listMarketUrl, ElementsAre(Market("quick")));
  ASSERT_TRUE(Await([&] { return announced == 2; })) << "once at the start, and once the feed has been given up";
  EXPECT_EQ(IconUrls(), kBuiltIn);
  EXPECT_EQ(run->Saved().count("icon_ad_string_content"), 0u);
  EXPECT_EQ(run->system.Logged("left out net.test.slow from the big-picture list: its picture \"" +
                               PictureAddress("slow.png") + "\" could not be downloaded: no answer within 30 s"),
            1);
}

TEST_F(AdFeeds, BigPicturesOfSomeGamesAreNeverShownAndOurOwnEntryCounts) {
  Names big;
  for (const char* name : {"g173", "g147", "g102", "g150", "ours", "a", "b"}) {
    big.insert(big.end(), {std::string(name) == "ours" ? "market://details?id=velmora" : Market(name),
                           ServePicture(std::string(name) + ".png")});
  }
  ServeText(kBigPath, Joined(big));
  Boot({{"open_level_count", 2}});
  // The picture of "b" is the last in the feed, so a request for it shows that the entries before
  // it have been dealt with. The three seconds after it leave time for it to load and for any
  // unwanted request to turn up.
  ASSERT_TRUE(Await([this] { return Hits(kBigPath) > 0 && Hits("/pictures/b.png") > 0; }));
  Play(3);
  EXPECT_THAT(Big().listMarketUrl, ElementsAre(Market("a"), Market("b")));
  EXPECT_TRUE(Big().hasStartAdLoaded);
  // Two shown pictures leave this flag unset, where three set it in the first test.
  EXPECT_FALSE(Big().hasBigAdLoaded);
  for (const char* name : {"g173", "g147", "g102", "g150", "ours"}) {
    EXPECT_EQ(Hits("/pictures/" + std::string(name) + ".png"), 0) << name;
  }
  EXPECT_EQ(run->system.Logged("left out"), 0) << "they are passed over by design";
}

// Every feed and picture answered badly in some way, while a level is won and the next one begun.
TEST_F(AdFeeds, TheGameGoesOnWhateverTheServerDoes) {
  using httplib::DataSink, httplib::Request, httplib::Response;
  const std::string png = PngOf(32, 32);
  Serve("/pictures/cut.png", [png](const Request&, Response& out) {
    out.set_content_provider(png.size(), "image/png", [png](std::size_t offset, std::size_t, DataSink& sink) {
      return offset == 0 && sink.write(png.data(), png.size() / 2);
    });
  });
  Serve("/pictures/endless.png", [](const Request&, Response& out) {
    out.set_chunked_content_provider("image/png", [](std::size_t, DataSink& sink) {
      const std::string chunk(1 << 16, '\x89');
      return sink.write(chunk.data(), chunk.size());
    });
  });
  // Both sides are below the 4097 pixels refused elsewhere, yet at 3000 by 3000 this picture is
  // expected to be turned down too.
  Serve("/pictures/huge.png", [](const Request&, Response& out) { out.set_content(PngOf(3000, 3000), "image/png"); });
  Serve("/pictures/error.png", [](const Request&, Response& out) { out.status = 503; });
  Names tokens;
  for (const char* name : {"cut", "endless", "huge", "error", "missing"}) {
    tokens.insert(tokens.end(), {Market(name), PictureAddress(std::string(name) + ".png")});
  }
  tokens.insert(tokens.end(), {"market://details?id=../save", PictureAddress("x.png"), Market("ok"), "file:///"});
  for (const char* path : {kIconPath, kSidePath, kBigPath}) ServeText(path, Joined(tokens));
  Serve(kMorePath, [](const Request&, Response& out) { out.status = 500; });

  BootGame({{"open_level_count", 5}, {"level_star_collected_4", 1}, {"new_piggy0", 1}});
  run->RunFor(1);
  run->Tap(Camera::WorldToScreen(Scene::Find("Play")->Position()));
  ASSERT_TRUE(run->RunUntil([] { return Scene::Name() == "Level"; }));
  // The instance is tested first because the scene can be running before it exists, and a tap made
  // before the ball may be thrown would not count as a shot.
  ASSERT_TRUE(run->RunUntil([] { return ControlOfPl::Instance() && ControlOfPl::Instance()->isUserCanThrowBall; }, 30));
  for (int shot = 0; shot < 5; ++shot) {
    run->Tap({640, 200});
    run->RunFor(1);
  }
  run->PressKey(Key::P);
  ASSERT_TRUE(run->RunUntil([] { return LevelDataManager::Instance().OpenLevelsCount() == 6; }, 30));
  // Waits for the more-games feed and for two requests of the same failing picture, so the checks
  // below run after the service has worked through bad answers and not before it began.
  ASSERT_TRUE(Await([this] { return Hits(kMorePath) == 1 && Hits("/pictures/error.png") == 2; }));
  run->RunFor(3);

  EXPECT_EQ(Ads().adLoadedMarketURL, kBuiltIn);
  EXPECT_THAT(Ads().leftAdUrl, IsEmpty());
  EXPECT_THAT(Big().listMarketUrl, IsEmpty());
  EXPECT_FALSE(AdManager::isMoreGamesLoaded);
  EXPECT_THAT(DataFiles(), IsEmpty());
  EXPECT_FALSE(WroteBesideTheDataFolder());
  EXPECT_EQ(run->Saved().count("more_ad_string"), 0u);
}

// The letters of the pictures handed out, A being the first of the list.
std::string Rotation(BigAd& big, int calls) {
  std::string letters;
  for (int call = 0; call < calls; ++call) {
    const Sprite shown = big.GetAdSprite();
    // A sprite missing from the list would give the letter just past the last one, "D" for a list
    // of three, and so fail the comparison instead of reading out of bounds.
    letters += static_cast<char>('A' + (std::ranges::find(big.spriteBigAd, shown) - big.spriteBigAd.begin()));
  }
  return letters;
}

TEST_F(AdFeeds, TheLeastTappedComeFirstAndBigPicturesComeInASlowRotation) {
  Boot();
  run->Step();
  const Names builtIn = IconUrls();
  Prefs::SetInt("tap_times" + builtIn[0], 2);
  Prefs::SetInt("tap_times" + builtIn[1], 1);
  Ads().IconAdSort();
  // Fewest taps first: the four untapped games keep their order, then comes the one with 1 tap,
  // then the one with 2.
  EXPECT_EQ(IconUrls(), (Names{builtIn[2], builtIn[3], builtIn[4], builtIn[5], builtIn[1], builtIn[0]}));

  BigAd& big = Big();
  big.listMarketUrl = {Market("a"), Market("b"), Market("c")};
  big.spriteBigAd = {Sprite(Picture{1, 1, {0, 0, 0, 0}}), Sprite(Picture{2, 2, {}}), Sprite(Picture{3, 3, {}})};
  const std::vector<Sprite> sprites = big.spriteBigAd;
  // With taps of 2, 0 and 1 for a, b and c, the sorted order is b, c, a. The sprites must move
  // along with their addresses, since the two lists are matched by index.
  Prefs::SetInt(Market("a"), 2);
  Prefs::SetInt(Market("c"), 1);
  big.SortByClickCOunt();
  EXPECT_THAT(big.listMarketUrl, ElementsAre(Market("b"), Market("c"), Market("a")));
  EXPECT_THAT(big.spriteBigAd, ElementsAre(sprites[1], sprites[2], sprites[0]));

  // The first picture comes twice and each later one three times before the next takes over, and
  // after the last the rotation returns to the first.
  EXPECT_EQ(Rotation(big, 9), "AABBBCCCA");
  big.showIndex = big.showTimes = 0;
  EXPECT_EQ(Rotation(big, 1), "A");
  big.OpenMarket();
  EXPECT_THAT(run->system.addresses, ElementsAre(Market("b")));
  EXPECT_EQ(Prefs::GetInt(Market("b")), 1);
  // Opening the store moves on to the next picture with a fresh count, so A gives way after one
  // showing and B gets two, as the first picture does at the start.
  EXPECT_EQ(Rotation(big, 3), "BBC");
}

TEST_F(AdFeeds, AnIconFeedGivesAtMostThirtyGames) {
  const std::string picture = ServePicture("icon.png");
  Names icons;
  for (int game = 0; game < 40; ++game) icons.insert(icons.end(), {Market("game" + std::to_string(game)), picture});
  ServeText(kIconPath, Joined(icons));
  Boot();
  ASSERT_TRUE(Await([] { return AdManager::Instance()->adLoadedMarketURL.size() >= 36; }));
  // Leaves time for a thirty-first game to slip in before the exact count, 30 from the feed plus 6
  // built in, is checked.
  Play(3);
  EXPECT_EQ(IconUrls().size(), 36u);
  EXPECT_EQ(IconUrls().front(), Market("game0"));
  EXPECT_EQ(run->system.Logged("left out 10 games of the icon feed, which takes the first 30"), 1);
}

}  // namespace
