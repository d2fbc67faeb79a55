/*
 * Turns the XML text of a level into a LevelFields. ParseLevelFile copies the previous fields and
 * lets four readers overwrite the copy in turn; the readers wrap children of the root in Element
 * objects, which hold the text and convert it on request. Where an element is absent, some readers
 * keep the copied value and others set a fixed default. ReadChains has to run before ReadBalls,
 * which sizes the rows of one script by the first chain's ball count. Any failure throws, so a
 * half-filled copy never reaches the caller.
 */
#include "foundation/level/LevelFile.h"

#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <utility>

#include "foundation/text/Parsing.h"

namespace {

// The width to which LevelDigits pads; longer numbers are not cut to it.
constexpr std::size_t kLevelDigits = 3;
// A script element with less text than this counts as absent.
constexpr std::size_t kShortestScript = 11;

// The text of one element under the root, which may be absent.
class Element {
 public:
  // An element that is there but empty gets an empty text and still counts as present, so the
  // defaults for an absent one do not apply to it.
  Element(pugi::xml_node root, std::string name) : name_(std::move(name)) {
    const pugi::xml_node node = root.child(name_.c_str());
    if (!node) return;
    text_.emplace();
    // A comment or a CDATA section splits the text into several nodes, so all the pieces are
    // joined; taking the first alone would lose the rest.
    for (const pugi::xml_node piece : node.children()) *text_ += piece.text().get();
  }

  explicit operator bool() const { return text_.has_value(); }

  // Puts the element's name before the reason. It never returns, which lets Read use its number
  // right after the check.
  [[noreturn]] void Fail(const std::string& why) const { throw LevelFileError("<" + name_ + ">: " + why); }

  // The type of `absent` also picks how the text is read: 1.f reads a float, 0 an int. Text that
  // is present but malformed is an error and does not fall back to `absent`.
  template <typename Number>
  Number Or(Number absent) const {
    return text_ ? Read<Number>(*text_) : absent;
  }

  // Call this only after HasItems(index + 1) has returned true: neither the text nor the index is
  // checked here.
  template <typename Number>
  Number Item(std::size_t index) const {
    return Read<Number>(Split(*text_, ',')[index]);
  }

  // Surplus items are allowed, and the callers ignore them.
  bool HasItems(std::size_t count) const { return text_ && Split(*text_, ',').size() >= count; }

  std::vector<int> ListOr(std::vector<int> absent) const {
    return text_ ? Row(*text_, std::nullopt) : std::move(absent);
  }

  // Every row is cut to `columns`, or else to the length of the first.
  LevelFields::Script Script(std::optional<int> columns = std::nullopt) const {
    // With no `columns`, "1,2,3#4,5,6,7" gives the rows {1, 2, 3} and {4, 5, 6}: the first row
    // sets the width and the second is cut to it. A later row that is shorter than the first
    // fails.
    LevelFields::Script rows;
    if (!text_ || text_->size() < kShortestScript) return rows;
    for (const std::string_view row : Split(*text_, '#')) {
      rows.push_back(Row(row, columns));
      // When the caller gave `columns`, the first row already has that length and this changes
      // nothing.
      columns = static_cast<int>(rows.front().size());
    }
    return rows;
  }

 private:
  template <typename Number>
  Number Read(std::string_view item) const {
    const std::optional<Number> number = ParseNumber<Number>(item);
    if (!number) Fail("\"" + std::string(Trim(item)) + "\" is not a number");
    return *number;
  }

  std::vector<int> Row(std::string_view text, std::optional<int> columns) const {
    std::vector<std::string_view> items = Split(text, ',');
    if (columns) {
      // The count can come straight from the file, so it may be negative. cmp_less would let a
      // negative one pass, and resize would then take it for a huge size.
      if (*columns < 0 || std::cmp_less(items.size(), *columns)) {
        Fail("a row has " + std::to_string(items.size()) + " items and needs " + std::to_string(*columns));
      }
      // Surplus items go before any is read, so they need not even be numbers.
      items.resize(*columns);
    }
    std::vector<int> cells;
    cells.reserve(items.size());
    for (const std::string_view item : items) cells.push_back(Read<int>(item));
    return cells;
  }

  std::string name_;
  // Unset when the element is absent, which is not the same as an empty text.
  std::optional<std::string> text_;
};

// A place in the level's plane: its depth is left as it was.
void ReadPlace(const Element& element, Vec3& place) {
  // An absent element, or one with a single item, leaves the place as it was.
  if (!element.HasItems(2)) return;
  place.x = element.Item<float>(0);
  place.y = element.Item<float>(1);
}

// Three cases: an absent element moves the start to kNowhere, one with three items or more sets
// place and rotation, and one with fewer keeps both from the previous level.
void ReadStart(const Element& element, Vec3& place, int& rotation) {
  if (!element) {
    place.x = place.y = LevelFields::kNowhere;
    rotation = 0;
  } else if (element.HasItems(3)) {
    ReadPlace(element, place);
    rotation = element.Item<int>(2);
  }
}

void ReadScoring(pugi::xml_node root, LevelFields& level) {
  const Element scores(root, "StarScores");
  // The scores are taken together or not at all, so a short list cannot mix two levels' scores.
  if (!scores.HasItems(LevelFields::kStars)) return;
  for (int star = 0; star < LevelFields::kStars; ++star) level.starScores[star] = scores.Item<int>(star);
}

void ReadPlaces(pugi::xml_node root, LevelFields& level) {
  ReadPlace(Element(root, "PlayerBase"), level.PlayerPos);
  const Element chest(root, "ChestPos");
  // Unlike ReadPlace, this sets the depth too, to 0. An element with fewer than two items keeps
  // the previous chest place.
  if (!chest) {
    level.ChestPos = Vec3(LevelFields::kNowhere);
  } else if (chest.HasItems(2)) {
    level.ChestPos = {chest.Item<float>(0), chest.Item<float>(1), 0};
  }
  ReadStart(Element(root, "StartBase"), level.StartPos, level.StartRotation);
  ReadStart(Element(root, "StartBase2"), level.StartPos2, level.StartRotation2);
}

void ReadChains(pugi::xml_node root, LevelFields& level) {
  const Element count(root, "LineCount");
  // A count of 0 or less becomes 1, so the first chain is always read.
  level.lineCount = std::max(count.Or(level.lineCount), 1);
  // Has to come before the loop, which indexes arrays of kMaxChains entries.
  if (level.lineCount > LevelFields::kMaxChains) count.Fail("a level has at most two chains");

  for (int chain = 0; chain < level.lineCount; ++chain) {
    // Element names count from 1: chain 0 reads BallCount1, Speed1 and so on. With one chain, the
    // second chain's fields keep what `previous` had.
    const auto element = [&](const char* name) { return Element(root, name + std::to_string(chain + 1)); };
    level.ballCounts[chain] = element("BallCount").Or(level.ballCounts[chain]);
    level.colorCounts[chain] = element("ColorCount").Or(level.colorCounts[chain]);
    level.startBallCounts[chain] = element("StartBallCount").Or(level.startBallCounts[chain]);
    level.speeds[chain] = element("Speed").Or(level.speeds[chain]);
    level.startSpeeds[chain] = element("StartSpeed").Or(level.startSpeeds[chain]);
    ReadPlace(element("FinishBase"), level.finishPos[chain]);
  }
}

// Nothing here carries over: a file without IceRate gets 0 even if the previous level had 30.
void ReadBalls(pugi::xml_node root, LevelFields& level) {
  level.sameColorRate = Element(root, "SameColorRate").ListOr({0, 0, 0});
  level.ballScale = Element(root, "BallScale").Or(1.f);
  level.iceRate = Element(root, "IceRate").Or(0);
  level.webRate = Element(root, "WebRate").Or(0);
  level.iceLayers = Element(root, "IceLayers").Or(0);
  level.stoneRate = Element(root, "StoneRate").Or(0);
  level.burnRate = Element(root, "BurnRate").Or(0);
  level.birdData = Element(root, "BirdData").ListOr({});
  // Derived from the list just read, so it has to follow it: {0, 1, 1} gives 2.
  level.totalBirdCount = static_cast<int>(std::ranges::count(level.birdData, 1));
  level.keyLockData = Element(root, "KeyLockData").ListOr({});
  // Each row is cut to the first chain's ball count, and a row with fewer items fails. The
  // shooter's script below has no such count and goes by its own first row.
  level.fixLeveleData = Element(root, "LevelData").Script(level.ballCounts[0]);
  level.fixMouthData = Element(root, "MouthBallData").Script();
}

}  // namespace

// 7 gives "007", 42 gives "042" and 1234 stays "1234". Without the min, the unsigned subtraction
// would wrap round for a number of more than three digits.
std::string LevelDigits(int level) {
  const std::string digits = std::to_string(level);
  return std::string(kLevelDigits - std::min(digits.size(), kLevelDigits), '0') + digits;
}

LevelFields ParseLevelFile(std::string_view xml, const LevelFields& previous) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) throw LevelFileError(std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset));
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "Root") throw LevelFileError("the document element is not <Root>");

  LevelFields level = previous;
  ReadScoring(root, level);
  ReadPlaces(root, level);
  ReadChains(root, level);
  ReadBalls(root, level);
  return level;
}
