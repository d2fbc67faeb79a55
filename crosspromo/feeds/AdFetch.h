#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Sequence.h"
#include "engine/services/Download.h"

// A GET of a feed or a picture. A server that stops answering is given up after a while, so that a feed which waits
// for one goes on.
class AdFetch {
 public:
  static constexpr float kPatienceSeconds = 30;

  explicit AdFetch(std::string_view url) { download_.emplace(url); }

  Sequence Finished();
  // The body of a successful answer; nothing after an error or when it took too long.
  std::optional<std::string> Body() const;
  // Why there is no body, for the log.
  std::string Failure() const;

 private:
  std::optional<Download> download_;
};
