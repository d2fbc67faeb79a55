#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

// A real HTTP server on a free port of this machine, for as long as it lives. Its handlers run on other threads.
class LoopbackServer {
 public:
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Such as "http://127.0.0.1:40123".
  const std::string& Address() const { return address_; }

 private:
  httplib::Server server_;
  std::string address_;
  std::thread thread_;
};
