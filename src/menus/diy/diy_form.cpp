// The shared pieces of the DIY design forms.
#include "menus/diy/diy_form.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/t_game_action_queue.h"
#include "core/t_game_mode.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_input_button.h"
#include "model/lib_team_list.h"
#include "model/t_competition.h"
#include "platform/text.h"

// Builds the DIY screens' buttons from a colour set and a caption, formats month and number texts,
// and hands a newly designed competition to the team browser. add_diy_button is the base that the
// value and caption helpers wrap; each helper adds its result to the screen and returns it. The
// stepping bindings pass "+1" or "-1" as the argument of the named callback. hand_competition_over
// fills the shared team_list, its target, the custom-file choice and competition, and only then
// queues the mode change.
std::shared_ptr<t_button> add_diy_button(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                         const t_diy_colors& colors, const std::u16string& text) {
    auto b = std::make_shared<t_button>();
    b->set_geometry(x, y, w, h);
    paint_diy(*b, colors);
    b->set_text(text, 0, 14);
    return screen.add(b);
}

void paint_diy(t_button& b, const t_diy_colors& colors) {
    b.set_colors(colors.body, colors.light_border, colors.dark_border);
}

void bind_stepping(t_button& b, const std::string& callback) {
    b.bind("fire1_down", callback, {u"+1"});
    b.bind("fire1_hold", callback, {u"+1"});
    b.bind("fire2_down", callback, {u"-1"});
    b.bind("fire2_hold", callback, {u"-1"});
}

std::shared_ptr<t_button> add_value(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                    const std::u16string& text) {
    return add_diy_button(screen, x, y, w, h, DIY_VALUE, text);
}

std::shared_ptr<t_button> add_caption(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                      const std::u16string& text) {
    auto b = add_diy_button(screen, x, y, w, h, DIY_CAPTION, text);
    // Set inactive, since a caption only labels the value beside it.
    b->active = 0;
    return b;
}

std::shared_ptr<t_input_button> add_name_entry(t_game_mode& screen, int32_t x, int32_t y, int32_t w,
                                               const std::u16string& text, const std::string& callback) {
    auto b = std::make_shared<t_input_button>();
    // The height is fixed at 34, the height of the forms' value rows.
    b->set_geometry(x, y, w, 34);
    paint_diy(*b, DIY_VALUE);
    b->set_text(text, 0, 14);
    // Typing only is bounded: a longer translated default stays whole until it is edited.
    b->set_entry_limit(24);
    b->bind("on_update", callback);
    return screen.add(b);
}

std::u16string month_short(int32_t month) {
    // A month outside 0..11 gives an empty text instead of indexing past month_name; a name
    // shorter than three letters is kept whole by substr.
    if (month < 0 || month > 11) return u"";
    return month_name[static_cast<size_t>(month)].substr(0, 3);
}

std::u16string number_text(int32_t n) { return plat::latin1_to_u16(std::to_string(n)); }

void hand_competition_over(const std::shared_ptr<t_competition>& c, int32_t target, int32_t mode) {
    // A new empty list replaces any earlier selection before the target is set.
    team_list = std::make_shared<t_team_list>();
    team_list_target = target;
    if (mode == MODE_DIY_CUSTOM_TEAMS) {
        menu->confederation = 7;  // the custom teams
        menu->division = 1;
        menu->extension = u"cus";
    }
    competition = c;
    // The mode change is queued last, once team_list, the menu fields and competition are ready
    // for the next screen.
    game_action_queue->push(ACTION_SET_MODE, mode);
}
