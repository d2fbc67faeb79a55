/*
 * Starts a request for each Download and lists it by number until CollectFinished brings its
 * answer, which ends the wait in Finished.
 */
#include "engine/services/Download.h"

#include <map>

#include "engine/core/RunStatic.h"
#include "engine/core/Runtime.h"

namespace {
int lastRequest = 0;  // not reset by a restart, since the port lives on
RunStatic<std::map<int, Download*>> running;
}  // namespace

Download::Download(std::string_view url) : request_(++lastRequest) {
  CurrentPorts().http.Get(request_, url);
  (*running)[request_] = this;
}

Download::~Download() {
  // An answered request has left the map, so only one still under way is cancelled.
  if (running->erase(request_) > 0) CurrentPorts().http.Cancel(request_);
}

Sequence Download::Finished() const {
  while (!response_) co_await NextFrame();
}

void Download::CollectFinished() {
  if (running->empty()) return;
  for (HttpPort::Finished& finished : CurrentPorts().http.Poll()) {
    // Answers to unlisted numbers are dropped.
    if (auto entry = running->extract(finished.request)) entry.mapped()->response_ = std::move(finished.response);
  }
}
