#pragma once

// What the home screen does after its arrival checks: stay, or go straight on into the next level.
enum class LevelNextAction { NoAction, PopUpPlayPanel };
