// The player record and its data-model operations.
#include "model/t_player.h"

#include <cmath>
#include <utility>

#include "core/fsm/statemachine.h"
#include "core/lib_draw.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "model/data_hair_map.h"
#include "model/t_team.h"

// The eight states of the machine belong to the match simulation, which adds them (fill_brain).
t_player::t_player() : brain(std::make_shared<StateMachine>()), data(HISTORY_TICKS) {}

t_player::~t_player() = default;

int32_t t_player::draw(int32_t frame) {
    if (frame < 0 || frame >= HISTORY_TICKS) return 0;
    const t_data& d = data[static_cast<size_t>(frame)];
    // A goalkeeper's cells are 50 x 50 with his feet at (24, 34); an outfielder's 32 x 32 with
    // the feet at (15, 25). Hair offsets count from the corner of a 50 x 50 box around either.
    const bool keeper = pt == ROLE_G;
    const int32_t cell = keeper ? 50 : 32;
    // A cell outside the sheet or the hair table (a damaged recording) draws nothing at all.
    if (d.fmx < 0 || d.fmx > 7 || d.fmy < 0 || d.fmy > 19) return 0;
    if (img && ((d.fmx + 1) * cell > img->width() || (d.fmy + 1) * cell > img->height())) return 0;
    const float top = d.y - d.z - 34.0f;
    const float fx = static_cast<float>(d.fmx * cell), fy = static_cast<float>(d.fmy * cell);
    const float c = static_cast<float>(cell);
    if (keeper)
        draw_sub_image_rect(img, d.x - 24.0f, top, c, c, fx, fy, c, c);
    else
        draw_sub_image_rect(img, d.x - 15.0f, d.y - d.z - 25.0f, c, c, fx, fy, c, c);

    const t_hair_entry h = hair_map(d.fmx + (keeper ? 8 : 0), d.fmy);
    if (h.ox == 0 && h.oy == 0) return 0;
    if (h.col < 0 || h.col > 7 || h.row < 0 || h.row > 9) return 0;
    draw_sub_image_rect(hair, d.x - 24.0f + static_cast<float>(h.ox), top + static_cast<float>(h.oy), 20, 20,
                        21.0f * static_cast<float>(h.col), 21.0f * static_cast<float>(h.row), 20, 20);
    return 0;
}

int32_t t_player::get_y(int32_t frame) {
    if (frame < 0 || frame >= HISTORY_TICKS) return 0;
    return static_cast<int32_t>(data[frame].y);
}

int32_t t_player::save(int32_t frame) {
    if (frame < 0 || frame >= HISTORY_TICKS) return 0;
    t_data& d = data[frame];
    d.x = static_cast<float>(F2Int(x));
    d.y = static_cast<float>(F2Int(y));
    d.z = static_cast<float>(F2Int(z));
    d.fmx = F2Int(fmx);
    d.fmy = static_cast<int32_t>(std::fabs(std::floor(fmy)));
    return 0;
}

std::u16string t_player::get_single_name() const { return surname.empty() ? name : surname; }

int32_t t_player::auto_number() {
    nr = 0;
    return change_number(+1);
}

int32_t t_player::change_number(int32_t step) {
    // At most 99 steps: a team of 32 players always leaves a number free, and the bound keeps a
    // player without a team (the editor's copy buffer) from looping.
    for (int32_t tries = 0; tries < 99; ++tries) {
        nr = rotate(nr, 1, 99, step);
        bool taken = false;
        if (team) {
            for (const auto& other : team->players)
                if (other.get() != this && other->nr == nr) {
                    taken = true;
                    break;
                }
        }
        if (!taken) break;
    }
    return 0;
}

int32_t t_player::update_price() {
    if (pt == ROLE_G) return 0;
    price = skill_level(pa) + skill_level(sh) + skill_level(he) + skill_level(ta) + skill_level(bc) + skill_level(sp) +
            skill_level(fi);
    return 0;
}

int32_t t_player::three_at_least() const {
    int32_t stars = 0;
    for (int32_t v : {pa, sh, he, ta, bc, sp, fi})
        if (v & 8) ++stars;
    return stars >= 3 ? 1 : 0;
}

int32_t t_player::order_skills() {
    skills.clear();
    std::u16string letters;
    std::array<int32_t, 7> values{};
    switch (pt) {
        case ROLE_RB:
        case ROLE_LB:
            letters = u"TSPVHCF";
            values = {ta, sp, pa, sh, he, bc, fi};
            break;
        case ROLE_D:
            letters = u"THPSVCF";
            values = {ta, he, pa, sp, sh, bc, fi};
            break;
        case ROLE_RW:
        case ROLE_LW:
            letters = u"CSPTHFV";
            values = {bc, sp, pa, ta, he, fi, sh};
            break;
        case ROLE_M:
            letters = u"PTCHVSF";
            values = {pa, ta, bc, he, sh, sp, fi};
            break;
        case ROLE_A:
            letters = u"HFSVCPT";
            values = {he, fi, sp, sh, bc, pa, ta};
            break;
        default:  // goalkeepers and roles outside 0..7 have no letters
            return 0;
    }
    for (int32_t& v : values) v = skill_level(v);
    // Bubble passes that swap only on a strictly lower left level, so equal levels keep the
    // role's order.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < values.size(); ++i) {
            if (values[i] < values[i + 1]) {
                std::swap(values[i], values[i + 1]);
                std::swap(letters[i], letters[i + 1]);
                swapped = true;
            }
        }
    }
    skills = letters;
    return 0;
}

std::u16string t_player::get_best_skill(int32_t i) const {
    if (i < 1 || i > static_cast<int32_t>(skills.size())) return u"";
    const char16_t* key = u"";
    switch (skills[i - 1]) {
        case u'T':
            key = u"T // 1 letter code for: TACKLING";
            break;
        case u'H':
            key = u"H // 1 letter code for: HEADING";
            break;
        case u'P':
            key = u"P // 1 letter code for: PASSING";
            break;
        case u'S':
            key = u"S // 1 letter code for: SPEED";
            break;
        case u'C':
            key = u"C // 1 letter code for: BALL CONTROL";
            break;
        case u'F':
            key = u"F // 1 letter code for: FINISHING";
            break;
        case u'V':
            key = u"V // 1 letter code for: SHOOTING";
            break;
        default:
            return u"";
    }
    std::u16string t = gettext(key);
    return t.empty() ? t : t.substr(0, 1);
}
