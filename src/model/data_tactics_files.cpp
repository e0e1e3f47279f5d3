// The preset file of each tactics slot.
#include "model/data_tactics_files.h"

// Entries 12 to 17 all name T442, so every user slot's preset path is the 4-4-2 file.
const std::array<std::string, 18> tactics_file = {
    "T442", "T541",    "T451",    "T532", "T352", "T433", "T424", "T343", "TLIBERO",
    "T523", "TATTACK", "TDEFEND", "T442", "T442", "T442", "T442", "T442", "T442",
};

// at() throws std::out_of_range for a slot outside 0 to 17 instead of reading past the array.
std::string tactics_preset_path(int slot) { return "tactics/preset/" + tactics_file.at(slot) + ".TAC"; }
