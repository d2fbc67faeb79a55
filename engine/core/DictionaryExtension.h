#pragma once

// Reading a map without failing on a missing key.
class DictionaryExtension {
 public:
  // The value under `key`, or a value-initialised one (an empty Ref, a zero) when there is none. Adds nothing.
  template <typename Map, typename Key>
  static typename Map::mapped_type TryGet(const Map& dict, const Key& key) {
    const auto found = dict.find(key);
    return found != dict.end() ? found->second : typename Map::mapped_type{};
  }
};
