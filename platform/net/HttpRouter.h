#pragma once

#include <functional>
#include <map>

#include "engine/ports/HttpPort.h"

// Sends each request to the in-process server that claims its address, or else to the network. An in-process server
// answers on the next frame. An unclaimed ".invalid" host is an error that the network never hears of.
class HttpRouter : public HttpPort {
 public:
  // Is given what follows its prefix in the address, such as "/feed.php?package=1".
  using Server = std::function<HttpResponse(std::string_view rest)>;

  explicit HttpRouter(HttpPort& network) : network_(network) {}

  // Claims the addresses that begin with `prefix`, in place of an earlier claim. The longest prefix wins.
  void Serve(std::string prefix, Server server);

  void Get(int request, std::string_view url) override;
  void Cancel(int request) override;
  std::vector<Finished> Poll() override;

 private:
  HttpPort& network_;
  std::map<std::string, Server, std::greater<>> servers_;  // a prefix comes after those that extend it
  std::vector<Finished> answers_;
};
