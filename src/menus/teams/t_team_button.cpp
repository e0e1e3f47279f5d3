// Team list buttons.
#include "menus/teams/t_team_button.h"

#include <algorithm>

#include "core/common.h"
#include "core/lib_draw.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "menus/teams/lib_team_browsing.h"
#include "model/t_team.h"
#include "platform/video.h"

void t_team_button::draw_image() {
    // Nothing is drawn without a team or an emblem, or for an image with a zero width or height.
    if (!team || !team->clnf) return;
    const plat::image& img = *team->clnf;
    if (img.width() <= 0 || img.height() <= 0) return;
    // The emblem keeps its proportions inside a square 6 pixels smaller than the button.
    float side = static_cast<float>(h - 6);
    // The smaller ratio fits the longer side. With h 40 the side is 34, so a 68x34 emblem scales
    // by 0.5 to 34x17 and is centred with a vertical offset of 8.5.
    float scale = std::min(side / static_cast<float>(img.width()), side / static_cast<float>(img.height()));
    float ew = static_cast<float>(img.width()) * scale;
    float eh = static_cast<float>(img.height()) * scale;
    plat::set_blend(plat::BLEND_MASK);
    plat::set_opacity(1.0f);
    set_color(0xFFFFFF, light);
    plat::draw_image_rect(img, static_cast<float>(x) + 3 + (side - ew) / 2, static_cast<float>(y) + 3 + (side - eh) / 2,
                          ew, eh, 0, 0, static_cast<float>(img.width()), static_cast<float>(img.height()));
}

void t_team_button::draw_14u() {
    set_color(0xFFFFFF, light);
    std::u16string tag;
    if (control == CONTROL_COMPUTER) tag = gettext(u"COMPUTER");
    if (control == CONTROL_PLAYER) tag = gettext(u"PLAYER");
    if (control == CONTROL_COACH) tag = gettext(u"COACH");
    // A name too long for the room the control leaves is cut and ends in "..".
    int32_t room = w - h - 4 - (tag.empty() ? 10 : ucode_width(tag, 10) + 20);
    std::u16string name = get_text();
    if (ucode_width(name, 14) > room) {
        while (!name.empty() && ucode_width(name + u"..", 14) > room) name.pop_back();
        name += u"..";
    }
    text14u(name, x + h + 4, y + (h - 22 + 1) / 2, img_ucode, 1);
    if (!tag.empty()) text10u(tag, x + w - 10, y + (h - 18 + 1) / 2, img_ucode10, -1);
}

void t_team_button::set_control(int32_t c) {
    // The control is clamped to 0..3, so 5 becomes 3 and -1 becomes 0, and the colours follow the
    // stored value.
    control = std::clamp(c, 0, 3);
    paint(*this, COLORS_CONTROL[control]);
}
