/*
 * Tries the claimed prefixes in descending order and gives the request to the first that fits, or
 * else to the network. A server runs inside Get(), but its answer waits for Poll(), which returns
 * such answers ahead of finished downloads.
 */
#include "platform/net/HttpRouter.h"

#include <utility>

namespace {

bool NamesInvalidHost(std::string_view url) {
  constexpr std::string_view kAfterScheme = "://";
  const std::size_t scheme = url.find(kAfterScheme);
  if (scheme == std::string_view::npos) return false;
  url.remove_prefix(scheme + kAfterScheme.size());
  return url.substr(0, url.find_first_of(":/?#")).ends_with(".invalid");
}

}  // namespace

void HttpRouter::Serve(std::string prefix, Server server) { servers_[std::move(prefix)] = std::move(server); }

void HttpRouter::Get(int request, std::string_view url) {
  for (const auto& [prefix, server] : servers_) {
    if (!url.starts_with(prefix)) continue;
    answers_.push_back({request, server(url.substr(prefix.size()))});
    return;
  }
  if (NamesInvalidHost(url)) {
    answers_.push_back({request, {.error = "no such host"}});
  } else {
    network_.Get(request, url);
  }
}

void HttpRouter::Cancel(int request) {
  // The router does not remember who took a request, so both sides are told.
  std::erase_if(answers_, [request](const Finished& answer) { return answer.request == request; });
  network_.Cancel(request);
}

std::vector<HttpPort::Finished> HttpRouter::Poll() {
  std::vector<Finished> finished = std::exchange(answers_, {});
  for (Finished& download : network_.Poll()) finished.push_back(std::move(download));
  return finished;
}
