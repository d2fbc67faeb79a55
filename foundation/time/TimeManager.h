#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/MonoSingleton.h"
#include "foundation/time/DateTime.h"

// The game clock. It starts on the device's time and runs with the frames. Once the time server has answered it shows
// the server's time plus an offset measured once, at the first answer ever, so that setting the device's clock later
// does not move it. It also gives the lives their tick every second.
class TimeManager final : public MonoSingleton<TimeManager> {
 public:
  // Does nothing when there is one already. The request for the time starts with it.
  static void Create();

  // Asks the server until a request goes through. An answer that cannot be read ends the attempts.
  void RenewNetworkTime();
  // Applies an answer such as "2019-05-01 10:20:30*more". One that cannot be read is logged and changes nothing.
  void ParseTime(std::string_view data);

  // The device's clock minus the server's, in seconds; 0 until it has been measured.
  double PhoneTimeNetTimeDelta() const;
  void SetPhoneTimeNetTimeDelta(double seconds);

  // Stopwatches that last across runs, named by two numbers. They read at most a week, and 0 before they are set.
  void SetLeftBuidingDeltaTime(int cash, int buiding);
  float GetLeftBuidingDeltaTime(int cash, int buiding) const;
  // The seconds left of the day that began at the stored "dailyStartTime"; -1 when none has begun.
  float GetDailyTime() const;

  DateTime dateTime = DateTime::Now();
  bool isNetworkTimeReady = false;

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override { bPause = paused; }
  Sequence GetNetworkTimeCoroutine();

  double startTime = 0;          // the frames' seconds, summed
  std::int64_t lastSeconds = 0;  // its whole part at the last tick
  bool bPause = false;
};
