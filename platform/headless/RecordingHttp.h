#pragma once

#include "platform/net/HttpRouter.h"

// A router that notes the addresses asked for.
class RecordingHttp : public HttpRouter {
 public:
  using HttpRouter::HttpRouter;

  void Get(int request, std::string_view url) override {
    requests.emplace_back(url);
    HttpRouter::Get(request, url);
  }

  // Gives every address that begins with `prefix` the same answer from now on.
  void Answer(std::string prefix, HttpResponse response) {
    Serve(std::move(prefix), [response = std::move(response)](std::string_view) { return response; });
  }

  std::vector<std::string> requests;
};
