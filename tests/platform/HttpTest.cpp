/*
 * Runs the HTTP client against a small server on this machine whose routes misbehave in chosen
 * ways. A request goes through the router, which either hands it to a function that has claimed
 * the address or passes it to the network, and its answer is collected by polling. The tests pin
 * down that a response is either a whole body or an error with no body, and that requests do not
 * disturb each other.
 */
#include <gmock/gmock.h>

#include "platform/net/CurlHttp.h"
#include "platform/net/HttpRouter.h"
#include "tests/support/LoopbackServer.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

void AddRoutes(httplib::Server& server) {
  using httplib::DataSink, httplib::Request, httplib::Response;
  server.Get("/good", [](const Request&, Response& out) { out.set_content(std::string("a\0b", 3), "text/plain"); });
  server.Get("/status", [](const Request& in, Response& out) {
    out.status = std::stoi(in.get_param_value("code"));
    out.set_content("an error page", "text/plain");
  });
  server.Get("/redirect", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
  server.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
  // Promises 100 bytes, sends 9, and then fails at the next call, where the offset is no longer 0.
  // The client sees a body that ends early.
  server.Get("/cut", [](const Request&, Response& out) {
    out.set_content_provider(100, "text/plain", [](std::size_t offset, std::size_t, DataSink& sink) {
      return offset == 0 && sink.write("only this", 9);
    });
  });
  // Sends chunks of 64 KiB without end, until a write fails because the client has hung up.
  server.Get("/endless", [](const Request&, Response& out) {
    out.set_chunked_content_provider("text/plain", [](std::size_t, DataSink& sink) {
      const std::string chunk(1 << 16, 'x');
      return sink.write(chunk.data(), chunk.size());
    });
  });
  // Sends no byte of a body but keeps the connection open. The short sleep keeps the loop from
  // spinning, and it ends once the client has gone.
  server.Get("/stalled", [](const Request&, Response& out) {
    out.set_chunked_content_provider("text/plain", [](std::size_t, DataSink& sink) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return sink.is_writable();
    });
  });
}

class HttpTest : public testing::Test {
 protected:
  // Sends one request and polls until something finishes. Exactly one answer with the newest
  // number is accepted, so an answer to a cancelled or older request fails the test here. There is
  // no time limit: a request that neither finishes nor fails would hang the test.
  HttpResponse Fetch(const std::string& url) {
    router_.Get(++lastRequest_, url);
    while (true) {
      network_.AwaitActivity(10);
      const std::vector<HttpPort::Finished> finished = router_.Poll();
      if (finished.empty()) continue;
      EXPECT_EQ(finished.size(), 1);
      EXPECT_EQ(finished[0].request, lastRequest_);
      return finished[0].response;
    }
  }

  // The order matters: the address comes from the running server and the router holds on to the
  // network, so each must be built before, and destroyed after, what uses it.
  LoopbackServer server_{AddRoutes};
  std::string site_ = server_.Address();
  CurlHttp network_;
  HttpRouter router_{network_};
  int lastRequest_ = 0;
};

TEST_F(HttpTest, FetchesABodyAlsoThroughARedirect) {
  for (const char* path : {"/good", "/redirect?to=/good"}) {
    const HttpResponse response = Fetch(site_ + path);
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, std::string("a\0b", 3));
  }
}

TEST_F(HttpTest, AnythingButAWholeSuccessIsAnErrorWithNoBody) {
  // The status routes do send a page, which must not reach the caller. The 302 names no target, so
  // there is nothing to follow. Redirects may not switch to file or ftp, and names under .invalid
  // are reserved so as not to resolve.
  const std::pair<std::string, const char*> cases[] = {
      {site_ + "/status?code=404", "404"},
      {site_ + "/status?code=503", "503"},
      {site_ + "/status?code=302", "302"},
      {site_ + "/cut", "partial"},
      {site_ + "/endless", "too large"},
      {site_ + "/circle", "redirects"},
      {site_ + "/redirect?to=file:///etc/passwd", "protocol"},
      {site_ + "/redirect?to=ftp://127.0.0.1:1/", "protocol"},
      {"file:///etc/passwd", "protocol"},
      {"http://127.0.0.1:1/", "connect"},
      {"http://nobody.invalid:80/x", "no such host"},
  };
  for (const auto& [url, reason] : cases) {
    const HttpResponse response = Fetch(url);
    EXPECT_THAT(response.error, HasSubstr(reason)) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(HttpTest, StalledAndCancelledRequestsHoldUpNoOther) {
  router_.Serve("http://a.invalid", [](std::string_view) { return HttpResponse(); });
  // The numbers start at 100 to keep clear of those Fetch counts up from 1. Request 100 stays open
  // while Fetch runs; 101 and 102 are cancelled before the first poll, one bound for the network
  // and one for a claimed address, and neither may be reported.
  router_.Get(100, site_ + "/stalled");
  router_.Get(101, site_ + "/good");
  router_.Get(102, "http://a.invalid/");
  router_.Cancel(101);
  router_.Cancel(102);
  EXPECT_TRUE(Fetch(site_ + "/good").Ok());
  router_.Cancel(100);
  EXPECT_THAT(router_.Poll(), IsEmpty());
}

TEST_F(HttpTest, TheLongestClaimAnswers) {
  router_.Serve("http://a.invalid/pictures", [](std::string_view) { return HttpResponse{"picture"}; });
  // This claim also matches the pictures address and is registered later, yet the longer one wins
  // there. The function receives what follows its claim, here "/feed?id=1".
  router_.Serve("http://a.invalid", [](std::string_view rest) { return HttpResponse{std::string(rest)}; });
  EXPECT_EQ(Fetch("http://a.invalid/pictures/1.png").body, "picture");
  EXPECT_EQ(Fetch("http://a.invalid/feed?id=1").body, "/feed?id=1");
}

}  // namespace
