#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One of the maker's games as a feed names it: its store page and its picture. Feeds come from outside and are not
// trusted, so an entry exists only for a store address "market://details?id=" followed by a package id (up to a further
// "=" or "&"), in printable ASCII, and a picture on http or https. The id names the picture's file, so it cannot reach
// out of the data folder, and the store address, under which taps are counted, cannot be a key of the game's own.
struct AdEntry {
  std::string marketUrl;
  std::string pictureUrl;
  std::string id;

  // From the two tokens, trimmed. Nothing when either is not as it must be.
  static std::optional<AdEntry> From(std::string_view marketUrl, std::string_view pictureUrl);
  // The same for a pair of the feed that `list` names, which leaves one line in the log when the pair is refused.
  static std::optional<AdEntry> Read(std::string_view list, std::string_view marketUrl, std::string_view pictureUrl);
  // Text from outside, such as a feed's token, in a line of the log: quoted, cut short, and with anything but
  // printable ASCII shown as "?".
  static std::string ForTheLog(std::string_view token);

  // An entry of this game itself, which is never shown.
  bool IsOurOwn() const;
};

// A feed's text split on "*".
std::vector<std::string_view> FeedTokens(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
// Without white space at either end.
std::string_view Trimmed(std::string_view text);
