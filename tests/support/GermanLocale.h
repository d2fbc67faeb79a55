#pragma once

#include <locale>
#include <optional>

#include "tests/support/Folders.h"

// Puts the whole process, C library included, into a German locale while it lives: one that writes a decimal number as
// "1,5". When the system has no such locale, one is built for the test.
class GermanLocale {
 public:
  GermanLocale();
  ~GermanLocale();
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

 private:
  std::optional<TemporaryFolder> built_;
  std::locale previous_;
};
