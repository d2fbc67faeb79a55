/*
 * Plays the host's part by queueing messages that Poll() hands out some frames later. Call() logs
 * what the game asks, and a "saveParam" code decides whether an answer is queued, the wish to quit
 * is noted or nothing happens. Time is counted in polls, so Poll() is meant to be called once a
 * frame.
 */
#include "platform/standins/StandInHost.h"

#include <stdexcept>

#include "engine/ports/SystemPort.h"

namespace {

constexpr std::string_view kHostClass = "velmora.Game";
constexpr const char* kReceiver = "SystemNotify";

constexpr int kShowExitDialog = 2;
constexpr int kShowVideo = 8;
constexpr int kBuyItem = 50;  // plus the item's number
constexpr int kItemCount = 12;

// Also long enough for a starting game to have made its receiver.
constexpr int kAnswerFrames = 3;

}  // namespace

StandInHost::StandInHost(SystemPort& system) : system_(system) { Send(kAnswerFrames, "NotifyVideoReady", "1"); }

std::string StandInHost::Describe(std::string_view method, const std::vector<HostArgument>& arguments) {
  std::string line(method);
  for (const HostArgument& argument : arguments) {
    const int* number = std::get_if<int>(&argument);
    line += ' ';
    line += number ? std::to_string(*number) : std::get<std::string>(argument);
  }
  return line;
}

void StandInHost::Call(std::string_view className, std::string_view method,
                       const std::vector<HostArgument>& arguments) {
  if (className != kHostClass) throw std::runtime_error("the host has no class " + std::string(className));
  system_.Log("host " + Describe(method, arguments));
  // The first argument must be an int; a missing one or a string throws.
  if (method == "saveParam") OnRequest(std::get<int>(arguments.at(0)));
}

void StandInHost::OnRequest(int code) {
  if (code == kShowExitDialog) {
    wantsToQuit_ = true;
  } else if (code == kShowVideo) {
    Send(kAnswerFrames, "NotifyVideoWatched", "");
  } else if (code > kBuyItem && code <= kBuyItem + kItemCount) {
    Send(kAnswerFrames, "NotifyItemBought", std::to_string(code - kBuyItem));
  }
}

void StandInHost::ReportResume(std::int64_t secondsAway) { Send(1, "NotifyOnResume", std::to_string(secondsAway)); }

void StandInHost::Send(int frames, std::string method, std::string argument) {
  pending_.push_back({frames, {kReceiver, std::move(method), std::move(argument)}});
}

std::vector<HostMessage> StandInHost::Poll() {
  std::vector<HostMessage> due;
  for (Pending& pending : pending_) {
    // A message sent with 3 frames comes out on the third poll, one sent with 1 on the next. Those
    // at zero have been moved from and are erased below, so none is delivered twice.
    if (--pending.framesLeft == 0) due.push_back(std::move(pending.message));
  }
  std::erase_if(pending_, [](const Pending& pending) { return pending.framesLeft == 0; });
  return due;
}
