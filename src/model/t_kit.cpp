// Recolouring kit art: the template shades of each kit part become the shades of the kit's colours.
#include "model/t_kit.h"

#include <array>

#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "model/data_kit_colors.h"
#include "model/t_color_replacement_list.h"

namespace {

// The kit's colour index of part p (0 shirt 1, 1 shirt 2, 2 shorts, 3 socks), held inside the
// table: a kit built in memory with an index the table lacks shows colour 0 rather than reading
// past it.
int32_t part_color(const t_kit& kit, size_t p) {
    const std::array<int32_t, 4> index = {kit.shirt1, kit.shirt2, kit.shorts, kit.socks};
    int32_t i = index[p];
    return (i >= 0 && i < KIT_COLORS) ? i : 0;
}

}  // namespace

int32_t t_kit::render_image(const plat::image_ptr& img) const {
    // Parts in order, shades lightest first; no kit colour equals a template, so a pixel is
    // recoloured at most once.
    for (size_t p = 0; p < 4; ++p) {
        const auto& shades = kit_color[static_cast<size_t>(part_color(*this, p))];
        for (size_t k = 0; k < 4; ++k) {
            auto old_value = 0xFF000000u | static_cast<uint32_t>(kit_template[p][k]);
            auto new_value = static_cast<uint32_t>(set_alpha(shades[k], 255));
            replace_image_color(img, old_value, new_value);
        }
    }
    return 0;
}

int32_t t_kit::add_kit_colors(t_color_replacement_list& list) const {
    for (size_t p = 0; p < 4; ++p) {
        const auto& shades = kit_color[static_cast<size_t>(part_color(*this, p))];
        for (size_t k = 0; k < 4; ++k) list.add(kit_template[p][k], shades[k]);
    }
    return 0;
}
