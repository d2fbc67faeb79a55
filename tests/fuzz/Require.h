#pragma once

#include <cstdio>
#include <cstdlib>

// A harness's own finding: the input broke a promise of the code under test. Aborting makes libFuzzer keep the input.
inline void Require(bool promise, const char* what) {
  if (promise) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}
