// An advert feed's text, split and read into entries as every advert list does, taking the tokens in pairs either way
// round. Whatever becomes an entry must keep the promises that make a feed safe to follow: a store address of the
// one accepted form, a picture on the web, and an id that names a picture file inside the data folder.

#include <cstdint>
#include <string>
#include <string_view>

#include "crosspromo/feeds/AdEntry.h"
#include "crosspromo/feeds/AdPicture.h"
#include "tests/fuzz/Require.h"

namespace {

constexpr std::string_view kMarketPrefix = "market://details?id=";

bool IsPlainName(std::string_view name) {
  for (const char c : name) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '_' && c != '.') return false;
  }
  return !name.empty() && !name.starts_with('.') && !name.ends_with('.') && name.find("..") == std::string::npos;
}

void CheckEntry(std::string_view market, std::string_view picture) {
  const std::optional<AdEntry> entry = AdEntry::From(market, picture);
  if (!entry) return;
  Require(entry->marketUrl == std::string(kMarketPrefix) + entry->id, "the store address is of the accepted form");
  Require(IsPlainName(entry->id), "the id is a plain package name");
  Require(entry->pictureUrl.starts_with("http://") || entry->pictureUrl.starts_with("https://"), "a web picture");
  Require(Trimmed(entry->pictureUrl) == entry->pictureUrl, "the picture address is trimmed");
  for (const PictureShelf* shelf : {&kIconShelf, &kSideShelf, &kMoreGamesShelf, &kBigShelf}) {
    Require(shelf->FileName(*entry).find('/') == std::string::npos, "the picture file lies in the data folder");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> tokens = FeedTokens(text);
  std::string joined;
  for (std::size_t i = 0; i < tokens.size(); ++i) joined += std::string(i == 0 ? "" : "*") + std::string(tokens[i]);
  Require(joined == text, "the tokens are the whole text");

  for (const std::string_view token : tokens) {
    const std::string_view trimmed = Trimmed(token);
    Require(trimmed.empty() || Trimmed(trimmed) == trimmed, "trimming twice changes nothing");
    Require(token.find(trimmed) != std::string_view::npos, "a trimmed token is part of it");
  }
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    CheckEntry(tokens[k], tokens[k + 1]);
    CheckEntry(tokens[k + 1], tokens[k]);
  }
  return 0;
}
