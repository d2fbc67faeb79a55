#pragma once

#include <string_view>

#include "engine/ports/ClockPort.h"
#include "engine/ports/HttpPort.h"

// The maker's configuration server, telling the time by the device's clock.
class StandInTimeServer {
 public:
  explicit StandInTimeServer(ClockPort& clock) : clock_(clock) {}

  HttpResponse operator()(std::string_view pathAndQuery) const;

 private:
  ClockPort& clock_;
};
