/*
 * Runs the game against a local HTTP server whose answers a test sets path by path. Requests look
 * up handlers_ and count in hits_ under mutex_, which the test's own calls take too. The server
 * starts first, because booting hands its address to the run; Await and Play then step the game
 * while the server answers.
 */
#include "tests/crosspromo/AdServerFixture.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/Wiring.h"
#include "crosspromo/AdManager.h"
#include "platform/files/PictureCodec.h"
#include "tests/support/TestRun.h"

namespace {

// Matches the digits anywhere, so a port such as 51473 is passed over for its 147.
bool HoldsAPassedOverNumber(const std::string& address) {
  for (const char* number : {"173", "147", "102", "150"}) {
    if (address.find(number) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

AdServerFixture::AdServerFixture() {
  std::filesystem::create_directory(data_);
  StartServer();
}

AdServerFixture::~AdServerFixture() {
  if (run) {
    EXPECT_TRUE(HasErrors(*run, 0));
  }
  // The game goes before the server, so that it never runs without one.
  run.reset();
  server_.reset();
}

void AdServerFixture::StartServer() {
  const auto routes = [this](httplib::Server& server) {
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      // Copied under the lock and called outside it, so a slow handler holds up neither other
      // requests nor the test. A path without a handler is still counted, then gets a 404.
      Handler handler;
      {
        const std::scoped_lock lock(mutex_);
        ++hits_[request.path];
        const auto found = handlers_.find(request.path);
        if (found != handlers_.end()) handler = found->second;
      }
      if (handler) {
        handler(request, response);
      } else {
        response.status = 404;
      }
    });
  };
  do {
    server_.reset();
    server_ = std::make_unique<LoopbackServer>(routes);
  } while (HoldsAPassedOverNumber(server_->Address()));
  address_ = server_->Address();
}

void AdServerFixture::Serve(const std::string& path, Handler handler) {
  const std::scoped_lock lock(mutex_);
  handlers_[path] = std::move(handler);
}

void AdServerFixture::ServeText(const std::string& path, std::string body) {
  Serve(path, [body = std::move(body)](const httplib::Request&, httplib::Response& response) {
    response.set_content(body, "text/plain");
  });
}

std::string AdServerFixture::ServePicture(const std::string& name, int width, int height) {
  std::string png = PngOf(width, height);
  Serve("/pictures/" + name, [png = std::move(png)](const httplib::Request&, httplib::Response& response) {
    response.set_content(png, "image/png");
  });
  return PictureAddress(name);
}

int AdServerFixture::Hits(const std::string& path) {
  const std::scoped_lock lock(mutex_);
  // A path never asked for gets an entry of 0 here, so even this read needs the lock.
  return hits_[path];
}

// The save counts only on the first call; later ones restart the same run, after checking it for
// errors.
void AdServerFixture::Boot(PrefMap save) {
  if (run) {
    EXPECT_TRUE(HasErrors(*run, 0));
    run->Restart();
  } else {
    run.emplace(HeadlessOptions{
        .run = {.adServer = address_}, .save = std::move(save), .dataFolder = data_, .standIns = false});
  }
  AdManager::Create();
}

void AdServerFixture::BootGame(PrefMap save) {
  run.emplace(
      HeadlessOptions{
          .run = {.developerKeys = true, .adServer = address_}, .save = std::move(save), .dataFolder = data_},
      WireGame);
}

bool AdServerFixture::Await(const std::function<bool()>& condition) {
  // The limit is a minute of real time, however much game time the steps add up to.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    run->Step(1, 0.1);
  }
  return true;
}

// Rounded because 0.3 / 0.1 falls just under 3 and would be cut to 2 steps.
void AdServerFixture::Play(double seconds) { run->Step(static_cast<int>(std::lround(seconds / 0.1)), 0.1); }

std::set<std::string> AdServerFixture::DataFiles() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data_)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("save.")) names.insert(name);
  }
  return names;
}

bool AdServerFixture::WroteBesideTheDataFolder() const {
  // The data folder should be the only entry.
  return std::distance(std::filesystem::directory_iterator(root_.Path()), {}) != 1;
}

std::string AdServerFixture::PngOf(int width, int height) {
  // The cast comes first so that the whole product is computed as size_t. Alpha is 200 too, so the
  // picture is slightly see-through.
  const Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 200)};
  return EncodePictureAs(picture, FilePort::PictureFormat::Png);
}
