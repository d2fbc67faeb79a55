#pragma once

#include "engine/core/RunStatic.h"

// A plain object made on the first request and kept for the rest of the run, across scene loads.
// Its constructor must not ask for its own Instance.
template <typename T>
class BaseSingleton {
 public:
  static T& Instance() { return *m_instance; }

  BaseSingleton(const BaseSingleton&) = delete;
  BaseSingleton& operator=(const BaseSingleton&) = delete;

 protected:
  BaseSingleton() = default;

 private:
  static inline RunStatic<T> m_instance;
};
