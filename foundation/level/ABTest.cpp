/*
 * Draws a test group once per test name and keeps it in the preferences, beside a flag for whether
 * it was reported.
 */
#include "foundation/level/ABTest.h"

#include "engine/services/Prefs.h"
#include "foundation/Stored.h"

namespace {

constexpr int kGroups = 2;
constexpr int kNotDrawn = 0;

// Each is followed by the test's name.
constexpr char kReportedKey[] = "test";
constexpr char kGroupKey[] = "test_param";

}  // namespace

bool ABTest::HasTestInit(const std::string& testName) { return stored::Flag(kReportedKey + testName); }

void ABTest::SetTestInit(const std::string& testName) { stored::SetFlag(kReportedKey + testName); }

int ABTest::GetTestParam(const std::string& testName) {
  const std::string key = kGroupKey + testName;
  // Second 36 gives group 1 and second 37 group 2; a stored value outside 0 to 2 is drawn again.
  if (stored::InRange(key, kNotDrawn, kGroups) == kNotDrawn) Prefs::SetInt(key, 1 + DateTime::Now().Second() % kGroups);
  return Prefs::GetInt(key);
}
