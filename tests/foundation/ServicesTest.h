#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "tests/support/Folders.h"
#include "tests/support/RecordingFrontend.h"
#include "tests/support/TestRun.h"

// The services over a real save in a folder of their own, on a device clock that starts at noon on 1 March 2024.
class ServicesTest : public testing::Test {
 protected:
  // A new device with nothing started yet; Boot starts it.
  void Install(HeadlessOptions options = {});
  void Boot();
  // Both, on this save.
  void Start(PrefMap save = {});
  // Ends the run and starts another after the device's clock has moved on, or back.
  void Restart(std::chrono::seconds away = {});

  // Runs frames for that long.
  void Play(std::chrono::duration<double> span);
  void ServeTime(const std::string& answer);
  // What the save holds after one more frame; nothing for an absent key.
  std::optional<PrefValue> Saved(const std::string& key);

 private:
  std::optional<TemporaryFolder> folder_;

 protected:
  std::optional<TestRun> run;
  RecordingFrontend* frontend = nullptr;
};

// Counts how often an event is raised while this lives.
struct RaiseCount {
  explicit RaiseCount(Event& event) : subscription(event.Subscribe([this] { ++times; })) {}

  int times = 0;
  Subscription subscription;
};
