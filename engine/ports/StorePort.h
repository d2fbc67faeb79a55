#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

using PrefValue = std::variant<std::int64_t, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// What one frame did to the preferences.
struct PrefChanges {
  bool deleteAll = false;  // comes before the writes
  PrefMap writes;
};

// Where the preferences are kept between runs.
class StorePort {
 public:
  virtual ~StorePort() = default;

  virtual PrefMap Load() = 0;
  // Stores all of the changes durably or none of them. Throws, saying why, when it stored none.
  virtual void Commit(const PrefChanges& changes) = 0;
};
