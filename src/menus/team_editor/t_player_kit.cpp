// The kit preview.
#include "menus/team_editor/t_player_kit.h"

#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "model/t_team.h"

namespace {
constexpr int32_t KIT_SHADOW = 0x242424;
// Kit pictures without an alpha channel of their own are cut out on the emblems' pink, whatever
// picture was loaded before them.
constexpr int32_t KIT_MASK = 0xFF3399;
}  // namespace

void t_player_kit::render() {
    set_color(0xFFFFFF, light);
    draw_image(img_kit_shad, x + 2, y + 2);
    draw_image(img_kit, x, y);
}

int32_t t_player_kit::recolor() {
    if (!img_kit_raw) return 0;
    img_kit = copy_image(img_kit_raw);
    // A team read with fewer kits than its current slot shows the picture in its template colours.
    if (team && team->kit >= 0 && static_cast<size_t>(team->kit) < team->kits.size() &&
        team->kits[static_cast<size_t>(team->kit)])
        team->kits[static_cast<size_t>(team->kit)]->render_image(img_kit);
    return 0;
}

int32_t t_player_kit::reload() {
    if (!team) return 0;
    const std::string path = team->get_image_path("kit");
    const size_t slash = path.rfind('/');
    img_kit_raw = load_image(path.substr(0, slash), path.substr(slash + 1), IMG_FLAG_MASKED_DYNAMIC, KIT_MASK);
    recolor();
    img_kit_shad = copy_image(img_kit);
    image2shadow(img_kit_shad, KIT_SHADOW);
    return 0;
}
