#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/headless/HeadlessRun.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackServer.h"

// The advert server played by a real HTTP server on this machine, and the cross-promotion service alone over a real
// data folder, which lies in a folder of its own so that anything written beside it shows.
class AdServerFixture : public testing::Test {
 protected:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // The four feeds' paths, without their queries.
  static constexpr const char* kIconPath = "/ad/get_games_from_cocos2d.php";
  static constexpr const char* kSidePath = "/left_ad/left_ad.php";
  static constexpr const char* kMorePath = "/ad/new_more/new_more.php";
  static constexpr const char* kBigPath = "/newgame/bigad.php";

  AdServerFixture();
  ~AdServerFixture() override;

  // Starts a server on a port whose number holds none of those that the big-picture feed passes over.
  void StartServer();
  void StopServer() { server_.reset(); }
  const std::string& Address() const { return address_; }

  void Serve(const std::string& path, Handler handler);
  void ServeText(const std::string& path, std::string body);
  // A PNG of that size, square for a side alone, served as /pictures/NAME; returns its address.
  std::string ServePicture(const std::string& name, int side = 32) { return ServePicture(name, side, side); }
  std::string ServePicture(const std::string& name, int width, int height);
  std::string PictureAddress(const std::string& name) const { return address_ + "/pictures/" + name; }
  int Hits(const std::string& path);

  // A new run of the service over the data folder; the first lays down the save.
  void Boot(PrefMap save = {});
  // The same with the whole game, its host and time server played by the stand-ins.
  void BootGame(PrefMap save);
  // Runs frames of a tenth of a second until the condition holds, for up to a minute of real time.
  [[nodiscard]] bool Await(const std::function<bool()>& condition);
  void Play(double seconds);
  // The files of the data folder, the save's left out; and whether anything lies beside that folder.
  std::set<std::string> DataFiles() const;
  bool WroteBesideTheDataFolder() const;
  static std::string PngOf(int width, int height);

  const std::filesystem::path& DataFolder() const { return data_; }

  std::optional<HeadlessRun> run;

 private:
  TemporaryFolder root_;
  std::filesystem::path data_ = root_.Path() / "data";
  std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, int> hits_;
  std::unique_ptr<LoopbackServer> server_;
  std::string address_;
};
