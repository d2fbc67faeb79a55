/*
 * Runs an HTTP server on a thread of its own, and returns from the constructor only once it is
 * running.
 */
#include "tests/support/LoopbackServer.h"

#include <cstdlib>
#include <stdexcept>

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes) {
  constexpr const char* kHost = "127.0.0.1";
  // Keeps HTTP clients that heed this variable from sending loopback requests to a proxy.
  setenv("no_proxy", kHost, 1);
  addRoutes(server_);
  server_.set_keep_alive_max_count(1);  // an idle connection would hold up the stop
  const int port = server_.bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("cannot listen on the loopback address");
  address_ = std::string("http://") + kHost + ":" + std::to_string(port);
  // Routes and port are settled before this thread starts. The wait below matters too: a stop that
  // came before the server ran would have nothing to stop, and the join would hang.
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  server_.stop();
  thread_.join();
}
