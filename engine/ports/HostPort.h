#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

using HostArgument = std::variant<int, std::string>;

// A call from the host application to a scene object, found by its name.
struct HostMessage {
  std::string object;
  std::string method;
  std::string argument;
};

// The application that the game runs inside.
class HostPort {
 public:
  virtual ~HostPort() = default;

  // Calls a static method of a host class. May throw.
  virtual void Call(std::string_view className, std::string_view method,
                    const std::vector<HostArgument>& arguments) = 0;
  // The messages sent since the last frame.
  virtual std::vector<HostMessage> Poll() = 0;
};
