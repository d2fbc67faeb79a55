#pragma once

#include <optional>

#include "platform/standins/StandInHost.h"

// Notes the calls to the host, and delivers the messages it is given.
class RecordingHost : public HostPort {
 public:
  void Call(std::string_view className, std::string_view method, const std::vector<HostArgument>& arguments) override;
  std::vector<HostMessage> Poll() override;

  // How often a call such as "saveParam 20001" was made.
  int Called(std::string_view call) const;

  std::vector<std::string> calls;
  std::vector<HostMessage> outbox;     // for the next frame
  std::optional<StandInHost> standIn;  // answers the calls, when there is one
  bool broken = false;                 // while set, every call is noted and then throws
};
