// The game's start-up: everything loaded, in a fixed order, before the first frame, and the
// whole program once the back end is chosen.
#include <algorithm>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "core/t_backgrounds.h"
#include "core/t_game.h"
#include "core/t_game_action_queue.h"
#include "core/t_menu_music.h"
#include "core/t_settings.h"
#include "model/data_tactics_files.h"
#include "model/lib_data.h"
#include "model/t_match_settings.h"
#include "model/t_tactics.h"
#include "model/t_team.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/video.h"

namespace {
// The display sizes a match can be played at; row 3 is also the menus' size.
constexpr std::array<std::array<int32_t, 2>, 8> display_sizes{
    {{640, 400}, {640, 480}, {800, 600}, {1024, 768}, {1280, 960}, {1280, 1024}, {1600, 1200}, {1680, 1050}}};
// The platform's back end that counts as the software mixer, the default; none is designated,
// so the default stays "auto".
constexpr const char* software_mixer_name = "";
}  // namespace

t_game::t_game() {
    debug = 0;
    plat::set_title("Tovu Vevudu");
    joysticks = std::min(2, plat::joy_count());
    plat::rnd_seed(plat::millisecs());

    for (int32_t row = 0; row < 8; ++row) {
        graphics_mode[row][0] = display_sizes[row][0];
        graphics_mode[row][1] = display_sizes[row][1];
        screen_w = graphics_mode[row][0];
        screen_h = graphics_mode[row][1];
        graphics_mode[row][2] = plat::mode_exists(screen_w, screen_h, 0, 0) ? 1 : 0;
    }

    dictionary = std::make_shared<t_dictionary>();
    menu = std::make_shared<t_menu>();
    mouse = std::make_shared<t_mouse>();
    p[0] = std::make_shared<t_input>();
    p[1] = std::make_shared<t_input>();
    match_length = {3, 5, 7, 10};
    settings = t_settings();

    audio_drivers = {"auto"};
    std::vector<std::string> drivers = plat::audio_drivers();
    for (size_t i = 0; i < drivers.size(); ++i) {
        audio_drivers.push_back(drivers[i]);
        if (drivers[i] == software_mixer_name) settings.audio_driver = static_cast<int32_t>(i) + 1;
    }
    settings.read(SETTINGS_VERSION);
    if (settings.audio_driver < 0 || settings.audio_driver >= static_cast<int32_t>(audio_drivers.size()))
        plat::fatal("List index out of range");
    // This is the only place the back end is chosen: a change in the options takes effect at the
    // next start. "auto" leaves the choice to the platform.
    if (audio_drivers[settings.audio_driver] != "auto") plat::set_audio_driver(audio_drivers[settings.audio_driver]);

    match_settings = std::make_shared<t_match_settings>();
    for (auto& k : keycode) k = t_keycode();
    dictionary->fetch_language(settings.language);
    load_team_table(settings.language);
    load_keycodes(settings.language);

    hl_recorded = 0;
    bnk_highlights = std::make_shared<plat::bank>(2196480);
    backgrounds = std::make_shared<t_backgrounds>();
    team[0] = std::make_shared<t_team>();
    team[1] = std::make_shared<t_team>();

    for (int32_t i = 1; i < 256; ++i)
        if (team_tab[i] && plat::file_type("data/team_" + plat::u16_to_utf8(team_tab[i]->ext) + ".qzt") == 1)
            team_tab[i]->avail = 1;

    set_tactics_names();
    for (int32_t j = 0; j < 18; ++j) {
        tactics_array[j] = std::make_shared<t_tactics>();
        tactics_array[j]->load_file(tactics_preset_path(j));
    }
    set_player_types();
    set_pitch_types();
    set_months_names();
    load_flags_table();
    crc_init(crc_table);
    load_calendars();
    load_ucode_table(10);
    load_ucode_table(14);

    menu_music = std::make_shared<t_menu_music>();
    if (settings.sound_enabled == 1) {
        music_volume = 0;
        music_mute = 0;
        menu_music->init(u"music");
        menu_music->set_mode(settings.music_mode);
        menu_music->set_volume(0.01f * music_volume);
    }

    game_timer = plat::create_timer(40);

    if (settings.full_screen == 1 && graphics_mode[3][2] == 0) settings.full_screen = 0;
    if (settings.full_screen != 0)
        plat::open_surface(MENU_W, MENU_H, 32, 60);
    else
        plat::open_surface(MENU_W, MENU_H, 0, 60);
    plat::hide_pointer();

    img_ucode10 = load_image("images", "ucode_10.png", IMG_FLAG_MASKED, MASK_BLUE);
    img_ucode14 = load_image("images", "ucode_14.png", IMG_FLAG_MASKED, MASK_BLUE);
    // Text is cut from fixed cells of the sheets: one of another size would draw the wrong glyphs.
    check_picture_size("images/ucode_10.png", img_ucode10->width(), img_ucode10->height(), font_sheet_width(10),
                       font_sheet_height(10));
    check_picture_size("images/ucode_14.png", img_ucode14->width(), img_ucode14->height(), font_sheet_width(14),
                       font_sheet_height(14));
    img_arrow = load_image("images", "arrow.png", IMG_FLAG_MASKED, MASK_BLUE);
    light = 0;
}

int run_game() {
    game = std::make_shared<t_game>();
    game_action_queue = std::make_shared<t_game_action_queue>();
    game_action_queue->push(ACTION_SET_MODE, MODE_INTRO);
    game_action_queue->push(ACTION_FADE_IN, 0);
    game->loop();
    return 0;
}
