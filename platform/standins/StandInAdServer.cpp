/*
 * Answers an address by its path alone: under /pictures/ it returns a picture file from the
 * resources, and otherwise it looks for a feed. A feed is built by walking the table of games and
 * joining picture addresses and market links into one line. Those picture addresses lead back to
 * this same server, so the names written by Feed() must be ones that PictureFile() can turn into
 * art names. Whatever is not found becomes a 404 error.
 */
#include "platform/standins/StandInAdServer.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kPictures = "/pictures/";
constexpr std::string_view kPictureType = ".jpg";
// What the feeds call a big picture ends so; the art calls it "-big".
constexpr std::string_view kBigMark = "-b";

constexpr std::string_view kIconFeed = "/ad/get_games_from_cocos2d.php";
constexpr std::string_view kSideFeed = "/left_ad/left_ad.php";
constexpr std::string_view kMoreGamesFeed = "/ad/new_more/new_more.php";
constexpr std::string_view kBigFeed = "/newgame/bigad.php";

struct Game {
  std::string_view name;  // of its pictures
  std::string_view id;
  bool hasBigPictures;
};

constexpr std::array<Game, 5> kGames{{
    {"rocket", "net.tallowfern.rocketroost", true},
    {"fish", "net.tallowfern.reefriddle", true},
    {"balloon", "net.tallowfern.skyballoons", true},
    {"owl", "net.tallowfern.owlnight", false},
    {"cupcake", "net.tallowfern.cupcakestack", false},
}};

std::string MarketUrl(const Game& game) { return "market://details?id=" + std::string(game.id); }

// Puts a star between tokens and none at the ends: "a" and "b" give "a*b". No tokens give an empty
// text.
std::string Joined(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) text += (text.empty() ? "" : "*") + token;
  return text;
}

// One of the games' pictures in the art, and nothing else among the resources.
bool IsPictureName(std::string_view name) {
  return std::ranges::any_of(kGames, [name](const Game& game) {
    if (!name.starts_with(game.name)) return false;
    const std::string_view kind = name.substr(game.name.size());
    return kind == "-icon" || (game.hasBigPictures && (kind == "-side" || kind == "-big"));
  });
}

}  // namespace

HttpResponse StandInAdServer::operator()(std::string_view pathAndQuery) const {
  const std::string_view path = pathAndQuery.substr(0, pathAndQuery.find('?'));
  if (path.starts_with(kPictures)) return PictureFile(path.substr(kPictures.size()));
  std::string feed = Feed(path);
  // No feed is empty for a known path, so an empty text means that the path matched none of them.
  if (feed.empty()) return {.error = "HTTP status 404"};
  return {.body = std::move(feed)};
}

// Icons of all five games; side and big pictures of the first three; and a more-games list of one big entry and
// four small ones.
std::string StandInAdServer::Feed(std::string_view path) const {
  std::vector<std::string> tokens;
  for (const Game& game : kGames) {
    const std::string market = MarketUrl(game);
    const std::string name(game.name);
    if (path == kIconFeed) tokens.insert(tokens.end(), {market, Picture(name + "-icon")});
    if (path == kSideFeed && game.hasBigPictures) tokens.insert(tokens.end(), {market, Picture(name + "-side")});
    if (path == kBigFeed && game.hasBigPictures) tokens.insert(tokens.end(), {market, Picture(name + "-b")});
    if (path == kMoreGamesFeed) {
      // Compares addresses, which works because the loop takes each game by reference; only the
      // first entry, "rocket", is big.
      const bool big = &game == &kGames.front();
      // Here the picture comes before the link, the reverse of the other three feeds.
      tokens.insert(tokens.end(), {Picture(name + (big ? "-b" : "-icon")), market});
    }
  }
  return Joined(tokens);
}

std::string StandInAdServer::Picture(std::string_view name) const {
  return address_ + std::string(kPictures) + std::string(name) + std::string(kPictureType);
}

HttpResponse StandInAdServer::PictureFile(std::string_view name) const {
  if (!name.ends_with(kPictureType)) return {.error = "HTTP status 404"};
  std::string artName(name.substr(0, name.size() - kPictureType.size()));
  // "rocket-b.jpg" has become "rocket-b" by now and turns into "rocket-big"; a name such as
  // "fish-icon" is left as it is.
  if (artName.ends_with(kBigMark)) artName.replace(artName.size() - kBigMark.size(), kBigMark.size(), "-big");
  // The name comes from the request and goes into a resource path, so only names built from the
  // table go on. "owl-big" stops here, as that game has no big pictures.
  if (!IsPictureName(artName)) return {.error = "HTTP status 404"};
  std::optional<std::string> bytes = files_.ReadResource("art/backdrops/promo/feed/" + artName + ".jpg");
  if (!bytes) return {.error = "HTTP status 404"};
  return {.body = std::move(*bytes)};
}
