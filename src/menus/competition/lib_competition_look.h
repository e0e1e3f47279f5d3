// The look shared by the competition screens: their colour sets, mode numbers and the builders
// of their boxes, captions, titles and EXIT buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/t_game_mode.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_label.h"

namespace competition_look {

// Body, light border and dark border, packed 0xRRGGBB; 0 is not drawn.
struct colors {
    int32_t body;
    int32_t light;
    int32_t dark;
};

inline constexpr colors none{0, 0, 0};
inline constexpr colors title{0x415600, 0x5E7D00, 0x243000};
inline constexpr colors action{0x138B21, 0x1BC12F, 0x004814};  // NEXT MATCH, MATCH, RESULT, STATS
inline constexpr colors exit_button{0xC84200, 0xFF6519, 0x803300};
inline constexpr colors read_only{0x666666, 0x8F8D8D, 0x404040};  // the information sheets
inline constexpr colors current_round{0x663B5D, 0x8F5382, 0x40253A};
inline constexpr colors choice{0x568200, 0x77B400, 0x243E00};  // the statistics menu's choices
inline constexpr colors table_cell{0x808080, 0x010001, 0x010001};
inline constexpr colors squad{0x98691E, 0xC88B28, 0x3E2600};
inline constexpr colors scorer_group{0x00825F, 0x00C28E, 0x00402F};
inline constexpr colors scorer_name{0x1F1F95, 0, 0};
inline constexpr colors page_on{0x1D6DFF, 0x5B99FF, 0x0042AE};   // "<<" and ">>", as the team lists'
inline constexpr colors page_off{0x666666, 0x8F8D8D, 0x404040};  // the same at the first or last page

// The modes these screens switch to.
inline constexpr int32_t MODE_SET_TEAM = 15;
inline constexpr int32_t MODE_MATCH_PRESENTATION = 18;
inline constexpr int32_t MODE_PLAY_LEAGUE = 21;
inline constexpr int32_t MODE_VIEW_STATISTICS = 22;
inline constexpr int32_t MODE_TOP_SCORERS = 23;
inline constexpr int32_t MODE_LEAGUE_INFO = 24;
inline constexpr int32_t MODE_SELECT_SQUAD = 25;
inline constexpr int32_t MODE_VIEW_TEAM = 26;
inline constexpr int32_t MODE_PLAY_CUP = 29;
inline constexpr int32_t MODE_CUP_INFO = 30;

// The colours of a team's name box by its control: computer dark red, player blue, coach light
// blue; any other control has no box.
colors control_colors(int32_t control);

// The competition background, when the backgrounds are loaded.
void set_background(t_game_mode& screen);

// A widget of class W with its geometry, colours and caption, added to the screen.
template <class W>
std::shared_ptr<W> add_box(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h, const colors& c,
                           const std::u16string& text, int32_t align, int32_t charset) {
    auto b = std::make_shared<W>();
    b->set_geometry(x, y, w, h);
    b->set_colors(c.body, c.light, c.dark);
    b->set_text(text, align, charset);
    return screen.add(b);
}

// An inactive button: a box that shows a value and never takes the focus.
std::shared_ptr<t_button> add_cell(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h, const colors& c,
                                   const std::u16string& text, int32_t align = 0, int32_t charset = 14);
// The title bar at y 40, w wide and centred on x 512.
std::shared_ptr<t_button> add_title(t_game_mode& screen, int32_t w, const std::u16string& text);
// EXIT at (x, 700), switching to mode on fire 1.
std::shared_ptr<t_button> add_exit(t_game_mode& screen, int32_t x, int32_t mode);

// The decimal text of n.
std::u16string num(int32_t n);
// The first three characters of a translated month name; "" for a month outside 0..11.
std::u16string month_short(int32_t month);
// The translated name of a pitch type; "" outside 0..9.
std::u16string pitch_name(int32_t pitch_type);

}  // namespace competition_look
