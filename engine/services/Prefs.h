#pragma once

#include <string>
#include <string_view>

// The preference store: integers and texts by key. Reads come from memory; all writes of one frame are committed
// together at its end. A value of the other type, or an integer out of range, reads as the default.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string value);
  static void DeleteAll();

 private:
  friend class Runtime;

  // Changes that the store refuses are kept and offered again.
  static void Commit();
  // The run's last commit. What the store still refuses is lost, and the log says so.
  static void CommitLast();
};
