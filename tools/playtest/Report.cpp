/*
 * Builds the JSON line field by field: the overloads turn a value into JSON text, and AddRaw
 * appends it to fields_ behind its key.
 */
#include "tools/playtest/Report.h"

#include <charconv>
#include <iostream>
#include <set>

#include "platform/headless/HeadlessRun.h"

namespace playtest {
namespace {
// Escapes nothing, so the text must hold no quotes, backslashes or control characters.
std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }
}  // namespace

Report& Report::Add(std::string_view key, double value) {
  // Always one decimal, so 3 becomes 3.0.
  char digits[32];
  return AddRaw(key, {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, 1).ptr});
}

Report& Report::Add(std::string_view key, std::string_view value) { return AddRaw(key, Quoted(value)); }

Report& Report::Add(std::string_view key, const std::vector<std::string>& values) {
  std::string list;
  for (const std::string& value : values) list += (list.empty() ? "" : ",") + Quoted(value);
  return AddRaw(key, "[" + list + "]");
}

Report& Report::AddErrors(const HeadlessRun& run) {
  FailIf(run.ErrorCount() > 0);
  if (run.ErrorCount() > 0) {
    // The set sorts the messages and prints a repeated one once, so their order in time is lost.
    for (const std::string& line : std::set(run.system.log.begin(), run.system.log.end())) std::cerr << line + "\n";
  }
  return Add("errors", run.ErrorCount());
}

Report& Report::AddRaw(std::string_view key, const std::string& json) {
  fields_ += (fields_.empty() ? "" : ",") + Quoted(key) + ":" + json;
  return *this;
}

}  // namespace playtest
