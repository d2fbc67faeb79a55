#pragma once

#include <string>
#include <string_view>

#include "engine/ports/FilePort.h"
#include "engine/ports/HttpPort.h"

// The maker's advert server, answering its four feeds with a few invented games whose pictures are among the game's
// own art, under /pictures/.
class StandInAdServer {
 public:
  // `address` is where the server is reached, which its picture addresses begin with.
  StandInAdServer(std::string address, FilePort& files) : address_(std::move(address)), files_(files) {}

  HttpResponse operator()(std::string_view pathAndQuery) const;

 private:
  std::string Feed(std::string_view path) const;
  std::string Picture(std::string_view name) const;
  HttpResponse PictureFile(std::string_view name) const;

  std::string address_;
  FilePort& files_;
};
