#pragma once

#include <string>
#include <string_view>
#include <vector>

class HeadlessRun;

namespace playtest {

// One line of the playtester's output, a JSON object, and whether it tells of a failure. Its texts are plain names.
class Report {
 public:
  Report& Add(std::string_view key, int value) { return AddRaw(key, std::to_string(value)); }
  Report& Add(std::string_view key, double value);
  Report& Add(std::string_view key, std::string_view value);
  Report& Add(std::string_view key, const std::vector<std::string>& values);
  Report& AddFlag(std::string_view key, bool value) { return AddRaw(key, value ? "true" : "false"); }
  // Adds "errors", fails on any, and writes what they were to standard error.
  Report& AddErrors(const HeadlessRun& run);
  void FailIf(bool failure) { failed_ = failed_ || failure; }

  std::string Line() const { return "{" + fields_ + "}\n"; }
  bool Failed() const { return failed_; }

 private:
  Report& AddRaw(std::string_view key, const std::string& json);

  std::string fields_;
  bool failed_ = false;
};

}  // namespace playtest
