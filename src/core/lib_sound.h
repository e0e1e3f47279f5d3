// The guarded sound loader: a missing folder or file, or a sound that cannot be decoded, stops
// the program with a message naming it, so no caller tests a load.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio.h"

// Loads folder + "/" + file (WAV or Ogg Vorbis); flags 1: the sound loops until its channel is
// stopped, 0: it plays once.
plat::sound_ptr load_sound(const std::string& folder, const std::string& file, int32_t flags);
plat::sound_ptr load_sound(const std::u16string& folder, const std::u16string& file, int32_t flags);
// The same for music: an Ogg Vorbis track is checked now and decoded while it plays.
plat::sound_ptr load_music(const std::u16string& folder, const std::u16string& file, int32_t flags);
