// The guarded sound loader.
#include "core/lib_sound.h"

#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

plat::sound_ptr load_sound(const std::string& folder, const std::string& file, int32_t flags) {
    int kind = plat::file_type(folder);
    if (kind == plat::FILE_NONE) plat::fatal("Folder not found: " + folder);
    if (kind == plat::FILE_PLAIN) plat::fatal("Error: " + folder + " is a file and not a folder");
    std::string path = folder + "/" + file;
    // Names may come from data files: one holding a folder separator would leave the folder.
    bool leaves_folder = file.find('/') != std::string::npos || file.find('\\') != std::string::npos;
    if (leaves_folder || plat::file_type(path) != plat::FILE_PLAIN) plat::fatal("File not found: " + path);
    plat::sound_ptr s = plat::load_sound(path, (flags & 1) != 0);
    if (!s) plat::fatal("Error while loading: " + path);
    return s;
}

plat::sound_ptr load_sound(const std::u16string& folder, const std::u16string& file, int32_t flags) {
    return load_sound(plat::u16_to_utf8(folder), plat::u16_to_utf8(file), flags);
}
