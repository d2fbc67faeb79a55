#pragma once

#include <string>
#include <string_view>

// Odds and ends of the device.
class SystemPort {
 public:
  virtual ~SystemPort() = default;

  // The user's language as a lower-case ISO 639-1 code, but "zh-Hans" for simplified Chinese; empty when unknown.
  virtual std::string Language() = 0;
  virtual void OpenAddress(std::string_view address) = 0;
  virtual void Log(std::string_view line) = 0;
};
