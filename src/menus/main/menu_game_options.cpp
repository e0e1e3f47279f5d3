// The game options.
#include "menus/main/menu_game_options.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/t_menu_music.h"
#include "core/t_settings.h"
#include "menus/main/menu_look.h"
#include "model/lib_data.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {
// Decimal digits through the Latin-1 conversion, e.g. 70 gives u"70".
std::u16string number(int32_t n) { return plat::latin1_to_u16(std::to_string(n)); }

// A toggle: any step flips a 0/1 value.
int32_t flip(int32_t v) { return v != 0 ? 0 : 1; }
}  // namespace

const t_callback_table& MenuGameOptions::callbacks() {
    // Every name that an option row or button binds in the constructor must appear here.
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_full_screen", &MenuGameOptions::bc_full_screen),
                                            bc("bc_language", &MenuGameOptions::bc_language),
                                            bc("bc_music_mode", &MenuGameOptions::bc_music_mode),
                                            bc("bc_music_volume", &MenuGameOptions::bc_music_volume),
                                            bc("bc_mouse", &MenuGameOptions::bc_mouse),
                                            bc("bc_use_flags", &MenuGameOptions::bc_use_flags),
                                            bc("bc_audio_driver", &MenuGameOptions::bc_audio_driver),
                                            bc("bc_exit", &MenuGameOptions::bc_exit),
                                            bc("bc_quit", &MenuGameOptions::bc_quit),
                                        }};
    return table;
}

MenuGameOptions::MenuGameOptions() {
    type_id = &callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_game_options.jpg");

    add_title(*this, gettext(u"GAME OPTIONS"));
    w_full_screen =
        add_option_row(*this, 0, gettext(u"FULL SCREEN"), on_off(settings.full_screen), "bc_full_screen", false);
    w_language =
        add_option_row(*this, 1, gettext(u"LANGUAGE"), gettext(u"// THIS LANGUAGE NAME //"), "bc_language", false);
    w_music_mode = add_option_row(*this, 2, gettext(u"MUSIC"), music_mode_text(), "bc_music_mode", false);
    // Row indexes 0 to 6 place the rows from the top; only the volume row passes true as the last
    // argument.
    w_music_volume = add_option_row(*this, 3, gettext(u"MUSIC VOLUME"), music_volume_text(), "bc_music_volume", true);
    w_mouse = add_option_row(*this, 4, gettext(u"MOUSE"), on_off(settings.mouse_enabled), "bc_mouse", false);
    w_use_flags = add_option_row(*this, 5, gettext(u"NATIONALITY"), use_flags_text(), "bc_use_flags", false);
    w_audio_driver = add_option_row(*this, 6, gettext(u"AUDIO"), audio_driver_text(), "bc_audio_driver", false);
    // The back end is chosen once, at start-up.
    w_audio_note =
        add_label(*this, menu_look::row_value_x + menu_look::row_w / 2,
                  menu_look::row_top + 7 * menu_look::row_step - 6, gettext(u"TAKES EFFECT AT THE NEXT START"), 0);

    w_quit = add_button(*this, 382, 620, 260, 40, menu_look::quit, gettext(u"QUIT TO OS"));
    w_quit->bind("fire1_down", "bc_quit");
    w_exit = add_button(*this, 422, 700, 180, 34, menu_look::exit, gettext(u"EXIT"));
    w_exit->bind("fire1_down", "bc_exit");

    selected_widget = w_full_screen;
}

std::u16string MenuGameOptions::on_off(int32_t flag) { return flag != 0 ? gettext(u"ON") : gettext(u"OFF"); }

std::u16string MenuGameOptions::music_mode_text() {
    // -2 and -1 are the two modes that play several tracks; any other value names a single track.
    if (settings.music_mode == -2) return gettext(u"ALL TRACKS");
    if (settings.music_mode == -1) return gettext(u"SHUFFLED TRACKS");
    // One track alone: its file name without the extension (the player takes the last file for
    // a number beyond it).
    std::u16string name = menu_music ? menu_music->get_current_track_name() : u"";
    if (name.empty()) return gettext(u"OFF");
    size_t dot = name.rfind(u'.');
    // dot > 0 keeps a name that starts with its only dot whole, while u"theme.ogg" becomes
    // u"theme".
    if (dot != std::u16string::npos && dot > 0) name.resize(dot);
    return name;
}

std::u16string MenuGameOptions::music_volume_text() {
    return settings.music_vol == 0 ? gettext(u"OFF") : number(settings.music_vol);
}

std::u16string MenuGameOptions::use_flags_text() {
    return settings.use_flags != 0 ? gettext(u"FLAGS") : gettext(u"CODES");
}

std::u16string MenuGameOptions::audio_driver_text() {
    const int32_t i = settings.audio_driver;
    // An index outside the driver list shows "?" instead of reading past its end.
    if (i < 0 || i >= static_cast<int32_t>(audio_drivers.size())) return u"?";
    if (i == 0) return gettext(u"AUTOMATIC");
    // Other drivers show their name with ASCII letters upper-cased, e.g. "abc" becomes "ABC".
    std::u16string name = plat::latin1_to_u16(audio_drivers[i]);
    for (char16_t& c : name)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return name;
}

int32_t MenuGameOptions::bc_full_screen(int32_t) {
    // The step is ignored: fire 1 and fire 2 both toggle.
    settings.full_screen = flip(settings.full_screen);
    w_full_screen->set_text(on_off(settings.full_screen), 0, 0);
    return 0;
}

int32_t MenuGameOptions::bc_language(int32_t step) {
    const int32_t n = dictionary ? static_cast<int32_t>(dictionary->language_files.size()) : 0;
    // Without a dictionary or with no language files, the setting stays as it is.
    if (n == 0) return 0;
    // Cycles through 0 to n - 1, following the order of the dictionary's language files.
    settings.language = rotate(settings.language, 0, n - 1, step);
    // The dictionary is fetched first, so the tables rebuilt next use the new language.
    dictionary->fetch_language(settings.language);
    load_team_table(settings.language);
    // A slot whose key differs in the new table must not keep the old key's availability.
    for (int32_t i = 1; i < static_cast<int32_t>(team_tab.size()); ++i)
        if (team_tab[i]) team_tab[i]->avail = plat::file_type(team_file_path(team_tab[i]->ext)) == plat::FILE_PLAIN;
    load_keycodes(settings.language);
    set_tactics_names();
    set_player_types();
    set_pitch_types();
    set_months_names();
    // Set after the fetch, so the button shows the new language's own name.
    w_language->set_text(gettext(u"// THIS LANGUAGE NAME //"), 0, 0);
    return 0;
}

int32_t MenuGameOptions::bc_music_mode(int32_t step) {
    // Without a music player only the two several-track modes can be chosen; hi is raised to at
    // least lo, so the range is never reversed.
    int32_t lo = -2, hi = -1;
    if (menu_music) {
        lo = menu_music->get_mode_min();
        hi = std::max(menu_music->get_mode_max(), lo);
    }
    settings.music_mode = rotate(settings.music_mode, lo, hi, step);
    // The player gets the new mode at once, before the label is rebuilt from it.
    if (menu_music) menu_music->set_mode(settings.music_mode);
    w_music_mode->set_text(music_mode_text(), 0, 0);
    return 0;
}

int32_t MenuGameOptions::bc_music_volume(int32_t step) {
    // Steps of 10 within 0 to 100: from 90, one step up gives 100 and one down gives 80.
    settings.music_vol = slide(settings.music_vol, 0, 100, 10 * step);
    w_music_volume->set_text(music_volume_text(), 0, 0);
    return 0;
}

int32_t MenuGameOptions::bc_mouse(int32_t) {
    settings.mouse_enabled = flip(settings.mouse_enabled);
    w_mouse->set_text(on_off(settings.mouse_enabled), 0, 0);
    return 0;
}

int32_t MenuGameOptions::bc_use_flags(int32_t) {
    settings.use_flags = flip(settings.use_flags);
    w_use_flags->set_text(use_flags_text(), 0, 0);
    return 0;
}

int32_t MenuGameOptions::bc_audio_driver(int32_t step) {
    const int32_t n = static_cast<int32_t>(audio_drivers.size());
    if (n == 0) return 0;
    // Only the setting changes here; the note beneath the row says it applies at the next start.
    settings.audio_driver = rotate(settings.audio_driver, 0, n - 1, step);
    w_audio_driver->set_text(audio_driver_text(), 0, 0);
    return 0;
}

int32_t MenuGameOptions::bc_exit() {
    game_action_queue->push(ACTION_SET_MODE, MODE_MAIN_MENU);
    // The settings file is written at once, while the return to the main menu is only queued.
    settings.write(settings_version);
    return 0;
}

int32_t MenuGameOptions::bc_quit() {
    game_action_queue->push(ACTION_SET_MODE, MODE_QUIT);
    // Written before the queued quit runs, so the options survive leaving the program.
    settings.write(settings_version);
    return 0;
}
