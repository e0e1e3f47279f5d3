// The preset file of each tactics slot: "tactics/preset/" + tactics_file[slot] + ".TAC".
#pragma once

#include <array>
#include <string>

// Slots 0 to 11 are the twelve preset formations; the user slots 12 to 17 start as the 4-4-2.
extern const std::array<std::string, 18> tactics_file;

// "tactics/preset/" + tactics_file[slot] + ".TAC".
std::string tactics_preset_path(int slot);
