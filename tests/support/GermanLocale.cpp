/*
 * Switches the process to a German locale and back again. The constructor first tries the system's
 * own locale and otherwise builds one into a temporary folder, which must be in LOCPATH before the
 * locale is opened by name.
 */
#include "tests/support/GermanLocale.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tests/support/ChildProcess.h"

namespace {

constexpr char kName[] = "de_DE.UTF-8";

bool Exists(const char* name) {
  // The string that setlocale returns may be overwritten by the next call, so it is copied before
  // the trial.
  const char* const before = std::setlocale(LC_ALL, nullptr);
  const std::string saved = before ? before : "C";
  const bool exists = std::setlocale(LC_ALL, name) != nullptr;
  std::setlocale(LC_ALL, saved.c_str());
  return exists;
}

}  // namespace

GermanLocale::GermanLocale() {
  if (!Exists(kName)) {
    // The C library looks in LOCPATH first. Its sources come with the Debian package "locales".
    const TemporaryFolder& folder = built_.emplace();
    ChildProcess build({"localedef", "-i", "de_DE", "-f", "UTF-8", (folder.Path() / kName).string()});
    if (build.Wait() != 0) throw std::runtime_error("cannot build a German locale: " + build.Output());
    setenv("LOCPATH", folder.Path().c_str(), 1);
  }
  previous_ = std::locale::global(std::locale(kName));
  if (std::localeconv()->decimal_point != std::string(",")) throw std::runtime_error("the German locale is not German");
}

GermanLocale::~GermanLocale() {
  std::locale::global(previous_);
  // built_ is set only if LOCPATH was set here; its folder goes after this body.
  if (built_) unsetenv("LOCPATH");
}
