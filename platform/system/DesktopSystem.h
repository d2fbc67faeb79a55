#pragma once

#include "engine/ports/SystemPort.h"

// The desktop's language, and a log on standard error. An address is logged like a host call and starts no program.
class DesktopSystem : public SystemPort {
 public:
  std::string Language() override;
  void OpenAddress(std::string_view address) override;
  void Log(std::string_view line) override;
};
