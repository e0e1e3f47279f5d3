// Generated files the player can change in the game (the team files the team and player editors
// save into): a rebuild of the data never overwrites a change made in the game.
#pragma once

#include <filesystem>
#include <string>

namespace gen {

// Name of the record, in the same folder, of what the generator last wrote there.
inline constexpr const char* kEditableRecord = ".generated";

// Writes dir/name unless the file there was changed since the generator wrote it: a file that is
// missing, or still holds what the record says the generator last wrote, gets the new bytes; any
// other (changed in the game, or older than the record) is kept, with a line on standard error.
// False, with a message, when the file or the record cannot be written.
bool write_editable(const std::filesystem::path& dir, const std::string& name, const std::string& bytes);

}  // namespace gen
