/*
 * Relays X connections between a program on a loopback TCP port and the real display's Unix
 * socket, on one thread of its own. Serve polls the ends, Accept pairs each new program socket
 * with a display socket, and Relay moves the bytes. What the display sends goes through unread,
 * but what the program sends is gathered in `asked` and split into whole messages, so that PassOn
 * can stop in front of a window request. The sockets belong to that thread; other threads share
 * only the two atomic flags with it.
 */
#include "tests/support/CuttingDisplay.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The X protocol's numbers.
constexpr int kFirstPort = 6000;
constexpr std::uint8_t kCreateWindow = 1;
constexpr std::size_t kSetupHeader = 12;

// The longest that Serve sleeps before it looks at stop_ again, and so about what the destructor
// waits.
constexpr int kPollMilliseconds = 50;
constexpr std::size_t kEnds = 16;  // the listener and both ends of each connection

// Rounds up to a multiple of four, as X pads its fields: 5 gives 8, and 8 stays 8.
std::size_t Padded(std::size_t bytes) { return (bytes + 3) / 4 * 4; }

// The caller makes sure that `size` bytes are there. Bytes 01 02 read as 258 when big-endian and
// as 513 otherwise.
std::uint32_t Number(const std::vector<std::uint8_t>& bytes, std::size_t at, int size, bool bigEndian) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | bytes[at + (bigEndian ? i : size - 1 - i)];
  return value;
}

bool SendAll(int socket, const std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    // send may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, a peer that has
    // hung up would kill the whole process with SIGPIPE.
    const ssize_t sent = send(socket, bytes, count, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes += sent;
    count -= static_cast<std::size_t>(sent);
  }
  return true;
}

}  // namespace

CuttingDisplay::CuttingDisplay(const std::string& display)
    : socket_("/tmp/.X11-unix/X" + display.substr(1, display.find('.') - 1)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port is still zero here, so the system picks a free one, and getsockname reads back which.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 4) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(listener_);
    throw std::runtime_error("cannot listen on the loopback address");
  }
  // An X display number counts ports from 6000, so port 40005 becomes display 34005.
  name_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port) - kFirstPort);
  thread_ = std::thread([this] { Serve(); });
}

CuttingDisplay::~CuttingDisplay() {
  stop_ = true;
  // The thread polls listener_, so it has to end before that is closed.
  thread_.join();
  close(listener_);
}

void CuttingDisplay::Serve() {
  // Waiting allocates nothing: the program is forked from this one, maybe while this thread waits, and a lock that
  // the allocator held at the fork would stay held in the program.
  std::vector<pollfd> ends;
  ends.reserve(kEnds);
  while (!stop_) {
    ends.assign(1, {listener_, POLLIN, 0});
    for (const Connection& connection : connections_) {
      ends.push_back({connection.program, POLLIN, 0});
      ends.push_back({connection.display, POLLIN, 0});
    }
    if (poll(ends.data(), ends.size(), kPollMilliseconds) <= 0) continue;
    // Accept may add a connection that has no entry in `ends` yet; only those that were polled are
    // looked at.
    const std::size_t polled = connections_.size();
    if (ends[0].revents != 0) Accept();
    for (std::size_t i = 0; i < polled; ++i) {
      Connection& connection = connections_[i];
      if (cut_ || !Relay(connection, ends[2 * i + 1].revents != 0, ends[2 * i + 2].revents != 0)) Close(connection);
    }
    // Once cut, every connection goes.
    if (cut_) std::ranges::for_each(connections_, &CuttingDisplay::Close);
    // Close only marks a connection with -1. Erasing waits until here because the loop above pairs
    // connection i with ends 2i+1 and 2i+2.
    std::erase_if(connections_, [](const Connection& connection) { return connection.program < 0; });
  }
  std::ranges::for_each(connections_, &CuttingDisplay::Close);
}

bool CuttingDisplay::Relay(Connection& connection, bool programSent, bool displaySent) {
  if (displaySent) {
    const ssize_t got = recv(connection.display, buffer_.data(), buffer_.size(), 0);
    if (got <= 0 || !SendAll(connection.program, buffer_.data(), static_cast<std::size_t>(got))) return false;
  }
  if (!programSent) return true;
  const ssize_t got = recv(connection.program, buffer_.data(), buffer_.size(), 0);
  if (got <= 0) return false;
  connection.asked.insert(connection.asked.end(), buffer_.data(), buffer_.data() + got);
  return PassOn(connection);
}

void CuttingDisplay::Close(Connection& connection) {
  if (connection.program < 0) return;
  close(connection.program);
  close(connection.display);
  connection.program = connection.display = -1;
}

void CuttingDisplay::Accept() {
  const int program = accept(listener_, nullptr, nullptr);
  if (program < 0) return;
  // A program that comes back after the cut finds the display gone too, rather than waiting for it.
  if (cut_) {
    close(program);
    return;
  }
  const int display = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address is zeroed and its last byte left alone, so the path stays terminated.
  socket_.copy(address.sun_path, sizeof address.sun_path - 1);
  if (connect(display, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(display);
    close(program);
    return;
  }
  connections_.push_back({program, display});
}

std::size_t CuttingDisplay::MessageLength(const Connection& connection) {
  const std::vector<std::uint8_t>& asked = connection.asked;
  const bool bigEndian = connection.bigEndian;
  if (!connection.setUp) {
    if (asked.size() < kSetupHeader) return 0;
    // The set-up holds two padded strings after its header, with their lengths at bytes 6 and 8:
    // lengths 18 and 16 make 12 + 20 + 16 = 48.
    return kSetupHeader + Padded(Number(asked, 6, 2, bigEndian)) + Padded(Number(asked, 8, 2, bigEndian));
  }
  if (asked.size() < 4) return 0;
  // Requests give their length in units of four bytes, header included.
  if (const std::uint32_t words = Number(asked, 2, 2, bigEndian); words != 0) return words * 4;
  // A big request gives its length after the header.
  if (asked.size() < 8) return 0;
  return Number(asked, 4, 4, bigEndian) * 4;
}

bool CuttingDisplay::PassOn(Connection& connection) {
  std::vector<std::uint8_t>& asked = connection.asked;
  // The set-up's first byte says in which order the program sends its numbers.
  if (!connection.setUp && !asked.empty()) connection.bigEndian = asked[0] == 'B';
  // A message may come in pieces or several at once: whole ones go on, and a partial one stays in
  // `asked` for the next read.
  for (std::size_t length = 0; (length = MessageLength(connection)) != 0 && asked.size() >= length;) {
    // The set-up starts with the byte order, not a request code, so the code is compared only
    // after it. Earlier requests have reached the display by now; this one never does.
    if (connection.setUp && asked[0] == kCreateWindow) {
      cut_ = true;
      return false;
    }
    if (!SendAll(connection.display, asked.data(), length)) return false;
    asked.erase(asked.begin(), asked.begin() + static_cast<std::ptrdiff_t>(length));
    connection.setUp = true;
  }
  return true;
}
