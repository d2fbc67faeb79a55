#pragma once

#include <string_view>

// The name of a ball's object says what can hit it, or what it can hit.
namespace ball_names {

inline constexpr std::string_view kInChain = "ball";
inline constexpr std::string_view kInTunnel = "ball off";
inline constexpr std::string_view kUnderBridge = "ball under off";
inline constexpr std::string_view kShot = "throw ball";
inline constexpr std::string_view kShotOverTunnel = "throw ball off";

}  // namespace ball_names
