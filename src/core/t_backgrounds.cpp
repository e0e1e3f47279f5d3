// The menu backgrounds.
#include "core/t_backgrounds.h"

#include <algorithm>

#include "core/lib_image.h"
#include "platform/files.h"
#include "platform/system.h"

std::shared_ptr<t_backgrounds> backgrounds;

namespace {
// How many of the latest backgrounds get keeps holding, so going back and forth between two menus
// reloads neither.
constexpr size_t kept_recent = 2;
const char* const folder = "images/backgrounds";

// True when the file starts as a PNG or a JPEG does.
bool looks_like_picture(const std::string& path) {
    auto s = plat::read_stream(path);
    // A file that cannot be opened or is under 8 bytes is not a picture; only the leading
    // signature is checked, not whether the image decodes.
    if (!s || s->size() < 8) return false;
    uint8_t head[8] = {};
    s->read_bytes(head, sizeof head);
    const bool png = head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G';
    const bool jpeg = head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
    return png || jpeg;
}
}  // namespace

// A missing or unrecognised file stops the program here at construction; map[name] only adds an
// empty entry, and nothing is decoded yet.
t_backgrounds::t_backgrounds()
    : filenames{"menu_main.jpg",         "menu_friendly.jpg", "menu_game_options.jpg", "menu_match_options.jpg",
                "menu_control.jpg",      "menu_edit.jpg",     "menu_competition.jpg",  "menu_match_presentation.jpg",
                "menu_edit_players.jpg", "menu_set_team.jpg", "menu_edit_team.jpg"} {
    for (const std::string& name : filenames) {
        const std::string path = checked_path(folder, name);
        if (!looks_like_picture(path)) plat::fatal("Error while loading: " + path);
        map[name];
    }
}

plat::image_ptr t_backgrounds::get(const std::string& name) {
    auto it = map.find(name);
    if (it == map.end()) plat::fatal("Background " + name + " is not available");
    // The map keeps weak references: an image lives while a caller or recent_ holds it and is
    // loaded again once freed.
    plat::image_ptr img = it->second.lock();
    // Plain pictures; mask colour 0 leaves the current mask colour alone.
    if (!img) {
        img = load_image(folder, name, 0, 0);
        it->second = img;
    }
    // Moves the image to the front without a duplicate, then drops the oldest past kept_recent.
    recent_.erase(std::remove(recent_.begin(), recent_.end(), img), recent_.end());
    recent_.push_front(img);
    if (recent_.size() > kept_recent) recent_.pop_back();
    return img;
}

// Afterwards, any background that no caller holds is freed, and get loads it again.
void t_backgrounds::release_kept() { recent_.clear(); }
