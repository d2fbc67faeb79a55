#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "engine/ports/HttpPort.h"

// Real downloads, moved along by Poll(). Only http and https are spoken, also after a redirect. The library is
// loaded and started with the first request.
class CurlHttp : public HttpPort {
 public:
  static constexpr std::size_t kMaxBodyBytes = 4 << 20;

  CurlHttp();
  ~CurlHttp() override;

  void Get(int request, std::string_view url) override;
  void Cancel(int request) override;
  std::vector<Finished> Poll() override;

  // Sleeps until a download can move on, at most so long. Returns at once when there is none.
  void AwaitActivity(int milliseconds);

 private:
  class Transfer;

  void* multi_ = nullptr;
  std::map<int, std::unique_ptr<Transfer>> transfers_;
};
