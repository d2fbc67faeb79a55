/*
 * Names the reasons for showing a rewarded video and gives each a fixed text for statistics.
 */
#pragma once

#include <string_view>

// What a rewarded video is asked for.
enum class VideoResquet {
  WinDoublePoints = 0,
  FailedClaimFreebies = 1,
  GetOneLife = 2,
  // Numbers are set explicitly and skip 3 and 4, so inserting an entry does not shift the others.
  AddThreeMoves = 5,
  RetryAddBooster = 6,
};

// As it appears in statistics.
constexpr std::string_view NameOf(VideoResquet request) {
  switch (request) {
    case VideoResquet::WinDoublePoints:
      return "WinDoublePoints";
    case VideoResquet::FailedClaimFreebies:
      return "FailedClaimFreebies";
    case VideoResquet::GetOneLife:
      return "GetOneLife";
    case VideoResquet::AddThreeMoves:
      return "AddThreeMoves";
    case VideoResquet::RetryAddBooster:
      return "RetryAddBooster";
  }
  // Reached only by a value outside the enumerators, which gets an empty name.
  return {};
}
