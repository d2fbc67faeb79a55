/*
 * Opens libcurl at run time and fills a table with the functions that the downloads use. The first
 * call to Loaded() does the work and later calls share the table. The library is never closed, so
 * the pointers stay good until the program ends.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace {

// The name that the library's interface has had since version 7.16.
constexpr const char* kLibrary = "libcurl.so.4";

CurlLibrary Load() {
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(std::string("cannot load ") + kLibrary + ": " + dlerror());
  // Takes the pointer type from the field it fills, so each cast matches the declaration in
  // curl.h. A missing function throws here rather than leaving a null pointer to be called later.
  const auto find = [library]<typename Function>(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) throw std::runtime_error(std::string(kLibrary) + " has no " + name);
  };
  CurlLibrary curl{};
  find(curl.globalInit, "curl_global_init");
  find(curl.globalCleanup, "curl_global_cleanup");
  find(curl.easyInit, "curl_easy_init");
  find(curl.easySetOption, "curl_easy_setopt");
  find(curl.easyGetInfo, "curl_easy_getinfo");
  find(curl.easyError, "curl_easy_strerror");
  find(curl.easyCleanup, "curl_easy_cleanup");
  find(curl.multiInit, "curl_multi_init");
  find(curl.multiAdd, "curl_multi_add_handle");
  find(curl.multiRemove, "curl_multi_remove_handle");
  find(curl.multiPerform, "curl_multi_perform");
  find(curl.multiInfoRead, "curl_multi_info_read");
  find(curl.multiPoll, "curl_multi_poll");
  find(curl.multiCleanup, "curl_multi_cleanup");
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Loaded() {
  // If Load() throws, the static stays uninitialised and the next call tries again.
  static const CurlLibrary kLoaded = Load();
  return kLoaded;
}
