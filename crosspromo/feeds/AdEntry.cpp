/*
 * Splits feed text into tokens and turns a pair of them into an AdEntry, or refuses it. From and
 * Read both rest on Refusal, which holds the whole set of rules; Read also logs its reason. Tokens
 * are views into the caller's text, while an entry owns copies of its strings.
 */
#include "crosspromo/feeds/AdEntry.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "foundation/host/SystemPorting.h"

namespace {

constexpr std::string_view kMarketPrefix = "market://details?id=";
constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

bool IsIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Letters, digits and "_", in parts joined by single dots.
bool IsPackageId(std::string_view id) {
  bool partBegun = false;
  for (const char c : id) {
    if (c == '.' && !partBegun) return false;
    if (c != '.' && !IsIdCharacter(c)) return false;
    partBegun = c != '.';
  }
  return partBegun;
}

// The id ends at the next "=" or "&", where a further parameter of the address begins.
std::string_view PackageIdOf(std::string_view marketUrl) {
  const std::string_view rest = marketUrl.substr(kMarketPrefix.size());
  return rest.substr(0, rest.find_first_of("=&"));
}

// An address is written in printable ASCII without spaces, so it can be logged and stored as it stands.
bool IsPlainAddress(std::string_view address) {
  return std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~'; });
}

bool IsWebAddress(std::string_view address) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (address.size() > scheme.size() && address.starts_with(scheme)) return true;
  }
  return false;
}

// Why two trimmed tokens make no entry; empty when they make one.
std::string_view Refusal(std::string_view marketUrl, std::string_view pictureUrl) {
  // This test comes first because PackageIdOf relies on the prefix.
  if (!marketUrl.starts_with(kMarketPrefix)) return "the store address does not begin \"market://details?id=\"";
  if (!IsPackageId(PackageIdOf(marketUrl))) {
    return "the package id is not letters, digits and \"_\" in parts joined by single dots";
  }
  // The id check stops at "=" or "&", so this one covers the parameters after it.
  if (!IsPlainAddress(marketUrl)) return "the store address is not printable ASCII without spaces";
  if (!IsWebAddress(pictureUrl)) return "the picture is not on http or https";
  return {};
}

}  // namespace

std::optional<AdEntry> AdEntry::From(std::string_view marketUrl, std::string_view pictureUrl) {
  marketUrl = Trimmed(marketUrl);
  pictureUrl = Trimmed(pictureUrl);
  if (!Refusal(marketUrl, pictureUrl).empty()) return std::nullopt;
  return AdEntry{std::string(marketUrl), std::string(pictureUrl), std::string(PackageIdOf(marketUrl))};
}

std::optional<AdEntry> AdEntry::Read(std::string_view list, std::string_view marketUrl, std::string_view pictureUrl) {
  std::optional<AdEntry> entry = From(marketUrl, pictureUrl);
  if (!entry) {
    // From gives no reason, so Refusal is asked again, with the tokens trimmed as From trims them.
    Log("left out an entry of the " + std::string(list) + " feed, " + ForTheLog(marketUrl) + " with " +
        ForTheLog(pictureUrl) + ": " + std::string(Refusal(Trimmed(marketUrl), Trimmed(pictureUrl))));
  }
  return entry;
}

std::string AdEntry::ForTheLog(std::string_view token) {
  constexpr std::size_t kMostShown = 100;
  token = Trimmed(token);
  std::string shown = "\"";
  // The cut comes after trimming: a token of 120 characters shows its first 100 and "...", one of
  // exactly 100 is shown whole.
  for (const char c : token.substr(0, kMostShown)) shown += c >= ' ' && c <= '~' ? c : '?';
  return shown + (token.size() > kMostShown ? "...\"" : "\"");
}

bool AdEntry::IsOurOwn() const { return id == SystemPorting::package; }

// There is one token more than there are stars, empty ones included: "a*b*" gives "a", "b" and "".
// The text must outlive the views.
std::vector<std::string_view> FeedTokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (std::size_t begin = 0;;) {
    const std::size_t end = text.find('*', begin);
    // Without a further star, end is npos and the length reaches past the text, which substr cuts
    // to the rest.
    tokens.push_back(text.substr(begin, end - begin));
    if (end == std::string_view::npos) return tokens;
    begin = end + 1;
  }
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  // Text of white space alone has no last character to find either, so it ends here.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}
