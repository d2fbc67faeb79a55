#pragma once

#include "engine/core/BaseSingleton.h"
#include "engine/core/Event.h"

// The wallet and the usage counters. Making it counts a start, and sets the economy up if this is the first.
class DataManager final : public BaseSingleton<DataManager> {
 public:
  DataManager();

  // Each is raised after its balance has been stored.
  Event actionCoinsChange;
  Event actionGemsChange;
  Event actionPointsChange;

  // A change that the balance cannot pay is refused. For coins and gems that opens the store, so the caller only has
  // to stop.
  int GetCoinsCount() const;
  bool ChangeCoinsCount(int delta);
  int GetGemsCount() const;
  bool ChangeGemsCount(int delta);
  int GetPointsCount() const;
  bool ChangePointsCount(int delta);

  int StartTimes() const;
  void SetStartTimes(int times);
  int FaildTimes() const;
  void SetFaildTimes(int times);
  int EnterStoreTimes() const;
  void SetEnterStoreTimes(int times);

  // Drops every listener.
  void CleanUp();
};
