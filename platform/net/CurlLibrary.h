#pragma once

#include <curl/curl.h>

// libcurl, loaded with the first download. It and the two dozen libraries that it needs took a tenth of the game's
// start, and only a server named on the command line is ever reached through it.
struct CurlLibrary {
  // Throws when the library cannot be loaded.
  static const CurlLibrary& Loaded();

  decltype(&curl_global_init) globalInit;
  decltype(&curl_global_cleanup) globalCleanup;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetOption;
  decltype(&curl_easy_getinfo) easyGetInfo;
  decltype(&curl_easy_strerror) easyError;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAdd;
  decltype(&curl_multi_remove_handle) multiRemove;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_cleanup) multiCleanup;
};
