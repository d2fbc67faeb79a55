#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Sequence.h"
#include "engine/ports/HttpPort.h"

// One HTTP GET, running for as long as this lives:
//
//   Download download(url);
//   co_await download.Finished();
//   if (download.Response().Ok()) ...
class Download {
 public:
  explicit Download(std::string_view url);
  ~Download();
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  Sequence Finished() const;
  bool IsFinished() const { return response_.has_value(); }
  const HttpResponse& Response() const { return response_.value(); }

 private:
  friend class Runtime;
  static void CollectFinished();

  int request_;
  std::optional<HttpResponse> response_;
};
