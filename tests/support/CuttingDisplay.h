#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// Stands for an X display at a loopback address: passes a program's connections on to the real display, and cuts them
// all as the program asks for its first window, so that the display is lost while that window is being made. Any
// connection after that is closed at once.
class CuttingDisplay {
 public:
  // The real display's name, such as ":3".
  explicit CuttingDisplay(const std::string& display);
  ~CuttingDisplay();
  CuttingDisplay(const CuttingDisplay&) = delete;
  CuttingDisplay& operator=(const CuttingDisplay&) = delete;

  // Such as "127.0.0.1:34005".
  const std::string& Name() const { return name_; }
  bool HasCut() const { return cut_; }

 private:
  struct Connection {
    int program = -1;
    int display = -1;
    std::vector<std::uint8_t> asked;  // what the program has sent and the display has not yet been given
    bool setUp = false;               // the program's set-up has gone on, and requests follow
    bool bigEndian = false;           // as the set-up said
  };

  void Serve();
  void Accept();
  // Passes on what either end has sent; false once the connection has ended, or is to be cut.
  bool Relay(Connection& connection, bool programSent, bool displaySent);
  static void Close(Connection& connection);
  // The length of the first message that the program has asked, or 0 while too little of it has come to tell.
  static std::size_t MessageLength(const Connection& connection);
  // False once the connection has ended, or is to be cut.
  bool PassOn(Connection& connection);

  std::string socket_;
  int listener_ = -1;
  std::string name_;
  std::vector<Connection> connections_;
  static constexpr std::size_t kBuffer = 1 << 16;
  std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(kBuffer);
  std::atomic<bool> stop_ = false;
  std::atomic<bool> cut_ = false;
  std::thread thread_;
};
