#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ports/SystemPort.h"

// Keeps the log and the opened addresses.
class RecordingSystem : public SystemPort {
 public:
  std::string Language() override { return language; }
  void OpenAddress(std::string_view address) override { addresses.emplace_back(address); }
  void Log(std::string_view line) override { log.emplace_back(line); }

  // How many lines of the log contain the text.
  int Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  std::string language = "en";
  std::vector<std::string> addresses;
  std::vector<std::string> log;
};
