#include "platform/headless/RecordingHost.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

void RecordingHost::Call(std::string_view className, std::string_view method,
                         const std::vector<HostArgument>& arguments) {
  // Noted before the throw, so calls to a broken host still count.
  calls.push_back(StandInHost::Describe(method, arguments));
  if (broken) throw std::runtime_error("the host is broken");
  if (standIn) standIn->Call(className, method, arguments);
}

std::vector<HostMessage> RecordingHost::Poll() {
  std::vector<HostMessage> messages = standIn ? standIn->Poll() : std::vector<HostMessage>();
  for (HostMessage& message : std::exchange(outbox, {})) messages.push_back(std::move(message));
  return messages;
}

int RecordingHost::Called(std::string_view call) const { return static_cast<int>(std::ranges::count(calls, call)); }
