#pragma once

// Registers "LevelContent001" and the rest: each level's paths, zones and scenery, from its content file.
void RegisterLevelContents();
