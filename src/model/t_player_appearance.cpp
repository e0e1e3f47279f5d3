// A player's looks: the match sprite sheet, the hair sheet and the menu face, recoloured from
// the template colours of the player art into the player's skin, hair colour and team kit.
#include <string>

#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "model/data_hair_colors.h"
#include "model/data_hair_cuts.h"
#include "model/data_kit_styles.h"
#include "model/data_shaved_colors.h"
#include "model/data_shaved_table.h"
#include "model/data_skin_colors.h"
#include "model/lib_png.h"
#include "model/t_color_replacement_list.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/system.h"

namespace {

// Rows of the colour tables. The team-file reader keeps these in range; a value the tables lack
// (a player built in memory) takes row 0 rather than reading past a table.
size_t row_in(int32_t v, size_t rows) { return (v >= 0 && static_cast<size_t>(v) < rows) ? static_cast<size_t>(v) : 0; }

int32_t hair_cut_code(int32_t ht) { return hair_cut[row_in(ht, hair_cut.size())]; }

// Pixel values of the templates and of the colours put in their place: fully opaque.
uint32_t opaque(int32_t colour) { return static_cast<uint32_t>(set_alpha(colour, 255)); }

}  // namespace

int32_t t_player::add_skin_colors(t_color_replacement_list& list) const {
    const auto& shades = skin_color[row_in(sk, skin_color.size())];
    for (size_t k = 0; k < 3; ++k) list.add(skin_template[k], shades[k]);
    return 0;
}

int32_t t_player::add_hair_colors(t_color_replacement_list& list) const {
    size_t h = row_in(hc, hair_color.size());
    if (hair_cut_code(ht) == SHAVED_HAIR_CUT) {
        // The darkest hair shade gets no pair: a shaved head has two shades.
        const auto& shades = shaved_color[static_cast<size_t>(shaved_table[h][row_in(sk, skin_color.size())])];
        list.add(hair_template[0], shades[0]);
        list.add(hair_template[1], shades[1]);
        return 0;
    }
    for (size_t k = 0; k < 3; ++k) list.add(hair_template[k], hair_color[h][k]);
    return 0;
}

plat::image_ptr t_player::load_image() const {
    t_color_replacement_list list;
    t_kit worn;  // a team without a kit in its current slot shows the plain kit of colour 0
    if (team && team->kit >= 0 && static_cast<size_t>(team->kit) < team->kits.size() && team->kits[team->kit])
        worn = *team->kits[static_cast<size_t>(team->kit)];
    worn.add_kit_colors(list);
    add_skin_colors(list);
    return load_and_edit_png(sheet_path(), list, plat::IMG_MASKED, 0);
}

plat::image_ptr t_player::load_hair() const {
    t_color_replacement_list list;
    add_hair_colors(list);
    return load_and_edit_png(hair_path(), list, plat::IMG_MASKED, 0);
}

std::string t_player::sheet_path() const {
    if (pt == ROLE_G) return "images/player/keeper.png";
    if (team) return team->get_image_path("player");
    t_kit worn;  // as load_image: the plain kit of colour 0 without a team
    return "images/player/" + style_word(worn.style) + ".png";
}

std::string t_player::hair_path() const { return "images/player/hair/" + std::to_string(hair_cut_code(ht)) + ".png"; }

int32_t t_player::create_face() {
    std::string path = "images/player/menu/" + std::to_string(hair_cut_code(ht)) + ".png";
    // No mask colour is set here: the one left by the last masked load stays in force.
    plat::image_ptr img = plat::load_image(path, plat::IMG_MASKED | plat::IMG_DYNAMIC);
    if (!img) plat::fatal(" cannot find image: " + path);
    face = img;

    // Each pass runs over the whole picture; no table colour equals a template, so a pixel is
    // recoloured at most once.
    size_t h = row_in(hc, hair_color.size());
    size_t s = row_in(sk, skin_color.size());
    if (hair_cut_code(ht) == SHAVED_HAIR_CUT) {
        const auto& shades = shaved_color[static_cast<size_t>(shaved_table[h][s])];
        replace_image_color(face, opaque(hair_template[0]), opaque(shades[0]));
        replace_image_color(face, opaque(hair_template[1]), opaque(shades[1]));
    } else {
        for (size_t k = 0; k < 3; ++k) replace_image_color(face, opaque(hair_template[k]), opaque(hair_color[h][k]));
    }
    for (size_t k = 0; k < 3; ++k) replace_image_color(face, opaque(skin_template[k]), opaque(skin_color[s][k]));

    facesh = copy_image(face);
    image2shadow(facesh, 0x242424);
    return 0;
}
