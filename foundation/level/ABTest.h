#pragma once

#include <string>

// Puts this device into group 1 or 2 of a named test, for good.
class ABTest {
 public:
  // The size of the first level's balls.
  static constexpr char kLevel1Scale[] = "level1_scale";

  // Whether the group has been reported to the host.
  static bool HasTestInit(const std::string& testName);
  static void SetTestInit(const std::string& testName);

  static int GetTestParam(const std::string& testName);
};
