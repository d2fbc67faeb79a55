/*
 * Runs downloads side by side on one libcurl multi handle, which the first Get() creates. Each
 * request number owns a Transfer that gathers its body through a callback. Poll() moves the
 * downloads along, turns the completed ones into answers and destroys their transfers; nothing
 * advances between polls. A cancelled download simply loses its transfer and gives no answer.
 */
#include "platform/net/CurlHttp.h"

#include <stdexcept>

#include "platform/net/CurlLibrary.h"

// One download, in the multi handle for as long as it lives.
class CurlHttp::Transfer {
 public:
  Transfer(CURLM* multi, int request, const std::string& url) : multi_(multi), request_(request) {
    constexpr long kMaxRedirects = 5;
    constexpr const char* kProtocols = "http,https";
    if (!easy_) throw std::runtime_error("cannot start a download");
    curl_.easySetOption(easy_, CURLOPT_URL, url.c_str());
    curl_.easySetOption(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_.easySetOption(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_.easySetOption(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_.easySetOption(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A status of 400 or more ends the download with CURLE_HTTP_RETURNED_ERROR, which ErrorOf()
    // words as an HTTP status.
    curl_.easySetOption(easy_, CURLOPT_FAILONERROR, 1L);
    curl_.easySetOption(easy_, CURLOPT_USERAGENT, "Velmora");
    curl_.easySetOption(easy_, CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a slow name look-up
    curl_.easySetOption(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // libcurl keeps this address, here and as the private pointer, so a transfer must not move
    // while it lives; hence no copying, and a unique_ptr in the map.
    curl_.easySetOption(easy_, CURLOPT_WRITEDATA, this);
    curl_.easySetOption(easy_, CURLOPT_PRIVATE, this);
    curl_.multiAdd(multi_, easy_);
  }

  ~Transfer() {
    // An easy handle has to leave the multi handle before it is cleaned up.
    curl_.multiRemove(multi_, easy_);
    curl_.easyCleanup(easy_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  static Transfer& Of(CURL* easy) {
    Transfer* transfer = nullptr;
    CurlLibrary::Loaded().easyGetInfo(easy, CURLINFO_PRIVATE, &transfer);
    return *transfer;
  }

  // Moves the body out, so it can be called only once. A failed download gives no partial body.
  Finished Finish(CURLcode result) {
    std::string error = ErrorOf(result);
    if (!error.empty()) body_.clear();
    return {request_, {std::move(body_), std::move(error)}};
  }

 private:
  static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->body_;
    // Refusing the data makes libcurl stop with CURLE_WRITE_ERROR. A body of exactly 4194304 bytes
    // still passes; one byte more does not.
    if (body.size() + count > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(data, count);
    return count;
  }

  std::string ErrorOf(CURLcode result) const {
    constexpr long kFirstSuccess = 200, kLastSuccess = 299;
    if (result == CURLE_WRITE_ERROR) return "the answer is too large";
    if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) return curl_.easyError(result);
    // A completed exchange can still be a failure: a 304 arrives as CURLE_OK and becomes "HTTP
    // status 304".
    long status = 0;
    curl_.easyGetInfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status >= kFirstSuccess && status <= kLastSuccess ? "" : "HTTP status " + std::to_string(status);
  }

  // Must stay above easy_, whose initializer uses it.
  const CurlLibrary& curl_ = CurlLibrary::Loaded();
  CURLM* multi_;
  CURL* easy_ = curl_.easyInit();
  int request_;
  std::string body_;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
  if (!multi_) return;
  // The transfers take themselves off the multi handle, so they go while it still exists.
  transfers_.clear();
  const CurlLibrary& curl = CurlLibrary::Loaded();
  curl.multiCleanup(multi_);
  curl.globalCleanup();
}

void CurlHttp::Get(int request, std::string_view url) {
  if (!multi_) {
    const CurlLibrary& curl = CurlLibrary::Loaded();
    curl.globalInit(CURL_GLOBAL_DEFAULT);
    multi_ = curl.multiInit();
  }
  // A request number used again drops its earlier download, which then never answers.
  transfers_[request] = std::make_unique<Transfer>(multi_, request, std::string(url));
}

void CurlHttp::Cancel(int request) { transfers_.erase(request); }

std::vector<HttpPort::Finished> CurlHttp::Poll() {
  std::vector<Finished> finished;
  if (transfers_.empty()) return finished;
  int count = 0;
  const CurlLibrary& curl = CurlLibrary::Loaded();
  curl.multiPerform(multi_, &count);
  while (const CURLMsg* message = curl.multiInfoRead(multi_, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message is not valid once its handle is removed, so the answer is taken first and the
    // erase uses the number kept in it.
    finished.push_back(Transfer::Of(message->easy_handle).Finish(message->data.result));
    transfers_.erase(finished.back().request);
  }
  return finished;
}

void CurlHttp::AwaitActivity(int milliseconds) {
  if (!transfers_.empty()) CurlLibrary::Loaded().multiPoll(multi_, nullptr, 0, milliseconds, nullptr);
}
