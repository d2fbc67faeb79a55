#pragma once

#include <cstdint>

#include "engine/ports/HostPort.h"

class SystemPort;

// The phone's host application, on a desktop. It logs each call, always has a video ready, and grants every video
// and purchase a few frames later, with no video and no money involved.
class StandInHost : public HostPort {
 public:
  explicit StandInHost(SystemPort& system);

  // A call as the log shows it, such as "saveParam 20001".
  static std::string Describe(std::string_view method, const std::vector<HostArgument>& arguments);

  void Call(std::string_view className, std::string_view method, const std::vector<HostArgument>& arguments) override;
  std::vector<HostMessage> Poll() override;

  void ReportResume(std::int64_t secondsAway);
  // The game has asked for the exit dialog, which here is answered with yes.
  bool WantsToQuit() const { return wantsToQuit_; }

 private:
  struct Pending {
    int framesLeft = 0;
    HostMessage message;
  };

  void OnRequest(int code);
  void Send(int frames, std::string method, std::string argument);

  SystemPort& system_;
  std::vector<Pending> pending_;
  bool wantsToQuit_ = false;
};
