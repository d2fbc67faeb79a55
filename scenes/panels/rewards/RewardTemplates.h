#pragma once

class Object;

// The panels of the chests and of the daily reward.
Object& BuildChestPanel(Object& parent);
Object& BuildLevelChestInfoPanel(Object& parent);
Object& BuildStarChestInfoPanel(Object& parent);
Object& BuildDailyPanel(Object& parent);

// "GameItems", the icon of any reward, 110 across, and "RotateCoin", a spinning gem in flight.
void RegisterRewardTemplates();
