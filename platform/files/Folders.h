#pragma once

#include <filesystem>

// The game's content: beside the program in a build folder, else where it is installed. Throws when it is in neither.
std::filesystem::path FindResourceFolder();

// Where the save lies unless the player names another place.
std::filesystem::path DefaultDataFolder();
