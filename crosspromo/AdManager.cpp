#include "crosspromo/AdManager.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/time/DateTime.h"

void AdManager::Create() {
  if (!Instance()) Scene::AddKeptObject("AdManager").Add<AdManager>();
}

bool AdManager::CanShow() const {
  const DateTime couldShowTime = *DateTime::FromCalendar(2019, 11, 11);
  return DateTime::Now() > couldShowTime;
}
