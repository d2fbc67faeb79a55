#include "platform/net/CurlHttp.h"

#include <curl/curl.h>

#include <stdexcept>

// One download, in the multi handle for as long as it lives.
class CurlHttp::Transfer {
 public:
  Transfer(CURLM* multi, int request, const std::string& url) : multi_(multi), request_(request) {
    constexpr long kMaxRedirects = 5;
    constexpr const char* kProtocols = "http,https";
    if (!easy_) throw std::runtime_error("cannot start a download");
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Velmora");
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a slow name look-up
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(multi_, easy_);
  }

  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  static Transfer& Of(CURL* easy) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *transfer;
  }

  Finished Finish(CURLcode result) {
    std::string error = ErrorOf(result);
    if (!error.empty()) body_.clear();
    return {request_, {std::move(body_), std::move(error)}};
  }

 private:
  static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->body_;
    if (body.size() + count > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(data, count);
    return count;
  }

  std::string ErrorOf(CURLcode result) const {
    constexpr long kFirstSuccess = 200, kLastSuccess = 299;
    if (result == CURLE_WRITE_ERROR) return "the answer is too large";
    if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status >= kFirstSuccess && status <= kLastSuccess ? "" : "HTTP status " + std::to_string(status);
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  int request_;
  std::string body_;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
  if (!multi_) return;
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlHttp::Get(int request, std::string_view url) {
  if (!multi_) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  transfers_[request] = std::make_unique<Transfer>(multi_, request, std::string(url));
}

void CurlHttp::Cancel(int request) { transfers_.erase(request); }

std::vector<HttpPort::Finished> CurlHttp::Poll() {
  std::vector<Finished> finished;
  if (transfers_.empty()) return finished;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    finished.push_back(Transfer::Of(message->easy_handle).Finish(message->data.result));
    transfers_.erase(finished.back().request);
  }
  return finished;
}

void CurlHttp::AwaitActivity(int milliseconds) {
  if (!transfers_.empty()) curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
}
