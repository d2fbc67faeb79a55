#pragma once

#include "engine/ports/ClockPort.h"

// The computer's clock, in its time zone.
class DeviceClock : public ClockPort {
 public:
  std::int64_t LocalTicks() override;
};
