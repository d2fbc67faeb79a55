#pragma once

#include <memory>

template <auto kRelease>
struct Releaser {
  template <typename T>
  void operator()(T* handle) const {
    kRelease(handle);
  }
};

// A C library's handle, given back through `kRelease` when it goes.
template <typename T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;
