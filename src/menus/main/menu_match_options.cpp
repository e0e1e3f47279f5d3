// The match options.
#include "menus/main/menu_match_options.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "menus/main/menu_game_options.h"
#include "menus/main/menu_look.h"
#include "platform/text.h"

namespace {
std::u16string number(int32_t n) { return plat::latin1_to_u16(std::to_string(n)); }
// Any nonzero setting becomes 0 and 0 becomes 1, so a value outside 0..1 read from the settings
// still toggles to a valid one.
int32_t flip(int32_t v) { return v != 0 ? 0 : 1; }
// Bounds of the bench size; the substitutes count uses the same minimum.
constexpr int32_t max_bench = 5, min_bench = 2;
}  // namespace

const t_callback_table& MenuMatchOptions::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_screen_mode", &MenuMatchOptions::bc_screen_mode),
                                            bc("bc_length", &MenuMatchOptions::bc_length),
                                            bc("bc_weather", &MenuMatchOptions::bc_weather),
                                            bc("bc_substitutions", &MenuMatchOptions::bc_substitutions),
                                            bc("bc_bench_size", &MenuMatchOptions::bc_bench_size),
                                            bc("bc_sound", &MenuMatchOptions::bc_sound),
                                            bc("bc_commentary", &MenuMatchOptions::bc_commentary),
                                            bc("bc_auto_replay", &MenuMatchOptions::bc_auto_replay),
                                            bc("bc_exit", &MenuMatchOptions::bc_exit),
                                        }};
    return table;
}

MenuMatchOptions::MenuMatchOptions() {
    type_id = &callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_match_options.jpg");

    add_title(*this, gettext(u"MATCH OPTIONS"));
    // Rows 0 to 7 stack down the screen; only the sound row passes hold, so the volume keeps
    // stepping while a fire button is held.
    w_screen_mode = add_option_row(*this, 0, gettext(u"SCREEN MODE"), screen_mode_text(), "bc_screen_mode", false);
    w_length = add_option_row(*this, 1, gettext(u"MATCH LENGTH"), length_text(), "bc_length", false);
    w_weather = add_option_row(*this, 2, gettext(u"WEATHER"), weather_text(), "bc_weather", false);
    w_substitutions =
        add_option_row(*this, 3, gettext(u"SUBSTITUTES"), number(settings.substitutions), "bc_substitutions", false);
    w_bench_size =
        add_option_row(*this, 4, gettext(u"BENCH SIZE"), number(settings.bench_size), "bc_bench_size", false);
    w_sound = add_option_row(*this, 5, gettext(u"SOUND EFFECTS"), sound_text(), "bc_sound", true);
    w_commentary = add_option_row(*this, 6, gettext(u"COMMENTARY"), MenuGameOptions::on_off(settings.commentary),
                                  "bc_commentary", false);
    w_auto_replay = add_option_row(*this, 7, gettext(u"AUTO REPLAYS"), MenuGameOptions::on_off(settings.auto_replay),
                                   "bc_auto_replay", false);
    // The note sits under row 7, where a ninth row would be: y = 120 + 8 × 56 + 4 = 572.
    w_screen_mode_note = add_label(*this, 512, menu_look::row_top + 8 * menu_look::row_step + 4,
                                   gettext(u"GREY: NOT AVAILABLE AS A FULL SCREEN MODE"), 0);
    // Has to follow the creation of both w_screen_mode and w_screen_mode_note, since it repaints
    // the button and changes the note's visibility.
    update_screen_mode_button();

    w_exit = add_button(*this, 422, 700, 180, 34, menu_look::exit, gettext(u"EXIT"));
    w_exit->bind("fire1_down", "bc_exit");

    selected_widget = w_screen_mode;
}

std::u16string MenuMatchOptions::screen_mode_text() {
    // The setting passes through slide with step 0 and bounds 0 and 7 before it indexes
    // graphics_mode; entries of 800 and 600 would print as "800 x 600".
    const auto& m = graphics_mode[static_cast<size_t>(slide(settings.gr_mode, 0, 7, 0))];
    return number(m[0]) + u" x " + number(m[1]);
}

std::u16string MenuMatchOptions::length_text() {
    // The match_length entry picked by the setting is printed with the word MINUTES after it.
    return number(match_length[static_cast<size_t>(slide(settings.length, 0, 3, 0))]) + u" " + gettext(u"MINUTES");
}

std::u16string MenuMatchOptions::weather_text() {
    // Any value other than 0 or 1 shows STRONG.
    switch (settings.weather_max) {
        case 0:
            return gettext(u"CLEAR");
        case 1:
            return gettext(u"LIGHT");
        default:
            return gettext(u"STRONG");
    }
}

std::u16string MenuMatchOptions::sound_text() {
    // A volume of 0 reads OFF; any other value is shown as its number.
    return settings.sound_vol == 0 ? gettext(u"OFF") : number(settings.sound_vol);
}

void MenuMatchOptions::update_screen_mode_button() {
    w_screen_mode->set_text(screen_mode_text(), 0, 0);
    // A nonzero third entry in the mode's graphics_mode row means the size is offered; otherwise
    // the button is painted grey and the note shown.
    const bool available = graphics_mode[static_cast<size_t>(slide(settings.gr_mode, 0, 7, 0))][2] != 0;
    paint(*w_screen_mode, available ? menu_look::edit : menu_look::grey);
    w_screen_mode_note->visible = available ? 0 : 1;
}

int32_t MenuMatchOptions::bc_screen_mode(int32_t step) {
    // Bounds 0..7 match the index range screen_mode_text reads.
    settings.gr_mode = rotate(settings.gr_mode, 0, 7, step);
    update_screen_mode_button();
    return 0;
}

int32_t MenuMatchOptions::bc_length(int32_t step) {
    // The upper bound is the last index of match_length, so a longer table needs no change here.
    settings.length = rotate(settings.length, 0, static_cast<int32_t>(match_length.size()) - 1, step);
    w_length->set_text(length_text(), 0, 0);
    return 0;
}

int32_t MenuMatchOptions::bc_weather(int32_t step) {
    settings.weather_max = rotate(settings.weather_max, 0, 2, step);
    w_weather->set_text(weather_text(), 0, 0);
    return 0;
}

int32_t MenuMatchOptions::bc_substitutions(int32_t step) {
    // The upper bound is the current bench size, so substitutes step only between 2 and it.
    settings.substitutions = rotate(settings.substitutions, min_bench, settings.bench_size, step);
    w_substitutions->set_text(number(settings.substitutions), 0, 0);
    return 0;
}

int32_t MenuMatchOptions::bc_bench_size(int32_t step) {
    settings.bench_size = rotate(settings.bench_size, min_bench, max_bench, step);
    // Shrinking the bench pulls substitutes down with it: bench 4 → 3 with 4 substitutes leaves 3.
    // Both buttons are rewritten since either value may have changed.
    settings.substitutions = std::min(settings.substitutions, settings.bench_size);
    w_bench_size->set_text(number(settings.bench_size), 0, 0);
    w_substitutions->set_text(number(settings.substitutions), 0, 0);
    return 0;
}

int32_t MenuMatchOptions::bc_sound(int32_t step) {
    // slide is used here, unlike the other rows, with bounds 0 and 10.
    settings.sound_vol = slide(settings.sound_vol, 0, 10, step);
    w_sound->set_text(sound_text(), 0, 0);
    return 0;
}

int32_t MenuMatchOptions::bc_commentary(int32_t) {
    // The step is ignored, so fire 1 and fire 2 both toggle.
    settings.commentary = flip(settings.commentary);
    w_commentary->set_text(MenuGameOptions::on_off(settings.commentary), 0, 0);
    return 0;
}

int32_t MenuMatchOptions::bc_auto_replay(int32_t) {
    settings.auto_replay = flip(settings.auto_replay);
    w_auto_replay->set_text(MenuGameOptions::on_off(settings.auto_replay), 0, 0);
    return 0;
}

int32_t MenuMatchOptions::bc_exit() {
    // The mode change is pushed onto the queue, and the settings file is then written at once with
    // settings_version.
    game_action_queue->push(ACTION_SET_MODE, MODE_MAIN_MENU);
    // Written here too, so the match options survive a program ended without the game options.
    settings.write(settings_version);
    return 0;
}
