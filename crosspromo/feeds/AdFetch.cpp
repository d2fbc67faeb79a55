/*
 * Waits for a download frame by frame and gives it up after kPatienceSeconds. Await Finished once,
 * then ask Body, and Failure if Body is empty.
 */
#include "crosspromo/feeds/AdFetch.h"

#include <string>

#include "engine/core/Time.h"

Sequence AdFetch::Finished() {
  const double deadline = Time::Now() + kPatienceSeconds;
  while (!download_->IsFinished()) {
    if (Time::HasReached(deadline)) {
      // An empty download_ is how Body and Failure recognise the timeout.
      download_.reset();
      co_return;
    }
    co_await NextFrame();
  }
}

std::optional<std::string> AdFetch::Body() const {
  if (!download_ || !download_->IsFinished() || !download_->Response().Ok()) return std::nullopt;
  return download_->Response().body;
}

std::string AdFetch::Failure() const {
  if (!download_) return "no answer within " + std::to_string(static_cast<int>(kPatienceSeconds)) + " s";
  return download_->Response().error;
}
