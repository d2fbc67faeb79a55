#pragma once

#include <string>
#include <string_view>
#include <vector>

struct HttpResponse {
  std::string body;
  std::string error;  // empty on success; an error status, a cut body and a body over the cap are errors

  bool Ok() const { return error.empty(); }
};

// GET requests that never block a frame.
class HttpPort {
 public:
  struct Finished {
    int request = 0;
    HttpResponse response;
  };

  virtual ~HttpPort() = default;

  // The caller numbers its requests; no number is used twice.
  virtual void Get(int request, std::string_view url) = 0;
  virtual void Cancel(int request) = 0;
  virtual std::vector<Finished> Poll() = 0;
};
