// The guarded sound loader.
#include "core/lib_sound.h"

#include "core/lib_image.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

// Only bit 0 of flags is read, as the loop switch; a null sound from the platform loader ends the
// program with the path in the message.
plat::sound_ptr load_sound(const std::string& folder, const std::string& file, int32_t flags) {
    std::string path = checked_path(folder, file);
    plat::sound_ptr s = plat::load_sound(path, (flags & 1) != 0);
    if (!s) plat::fatal("Error while loading: " + path);
    return s;
}

// Converts both parts to UTF-8 and goes through the overload above, so the same checks apply.
plat::sound_ptr load_sound(const std::u16string& folder, const std::u16string& file, int32_t flags) {
    return load_sound(plat::u16_to_utf8(folder), plat::u16_to_utf8(file), flags);
}

plat::sound_ptr load_music(const std::u16string& folder, const std::u16string& file, int32_t flags) {
    std::string path = checked_path(plat::u16_to_utf8(folder), plat::u16_to_utf8(file));
    plat::sound_ptr s = plat::load_music(path, (flags & 1) != 0);
    if (!s) plat::fatal("Error while loading: " + path);
    return s;
}
