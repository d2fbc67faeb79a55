// Linked into every sanitized program, so that it behaves the same under ctest and when started by hand.

// These libraries keep process-wide caches that they never free; the C library keeps the paths of the locales it has
// loaded. Without the C library's debugging symbols that function is seen by its public name, without the underscores,
// and a suppression matches any name that contains it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libdbus\n"
         "leak:argz_add_sep\n";
}

// Graphics drivers stay loaded: what their globals hold would look lost once they were gone.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
