/*
 * Takes the language from GLib's locale list and writes log lines to standard error.
 */
#include "platform/system/DesktopSystem.h"

#include <glib.h>

#include <cstdio>

std::string DesktopSystem::Language() {
  const std::string_view locale = g_get_language_names()[0];  // such as "de_DE.UTF-8", or "C"
  if (locale.starts_with("zh_CN") || locale.starts_with("zh_SG")) return "zh-Hans";
  // Cuts at the first character that is not a small letter: "de_DE.UTF-8" gives "de", and "C"
  // gives an empty string.
  return std::string(locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz")));
}

void DesktopSystem::OpenAddress(std::string_view address) { Log("host openAddress " + std::string(address)); }

void DesktopSystem::Log(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
