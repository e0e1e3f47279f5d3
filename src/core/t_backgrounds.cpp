// The menu backgrounds.
#include "core/t_backgrounds.h"

#include "core/lib_image.h"
#include "platform/system.h"

std::shared_ptr<t_backgrounds> backgrounds;

t_backgrounds::t_backgrounds()
    : filenames{"menu_main.jpg",         "menu_friendly.jpg", "menu_game_options.jpg", "menu_match_options.jpg",
                "menu_control.jpg",      "menu_edit.jpg",     "menu_competition.jpg",  "menu_match_presentation.jpg",
                "menu_edit_players.jpg", "menu_set_team.jpg", "menu_edit_team.jpg"} {
    // Plain pictures; mask colour 0 leaves the current mask colour alone.
    for (const std::string& name : filenames) map[name] = load_image("images/backgrounds", name, 0, 0);
}

plat::image_ptr t_backgrounds::get(const std::string& name) const {
    auto it = map.find(name);
    if (it == map.end()) plat::fatal("Background " + name + " is not available");
    return it->second;
}
