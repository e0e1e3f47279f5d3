// The game object: start-up loading and the main loop.
#include "core/t_game.h"

#include <algorithm>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "core/t_backgrounds.h"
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

std::shared_ptr<t_game> game;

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
    img_arrow = load_image("images", "arrow.png", IMG_FLAG_MASKED, MASK_BLUE);
    light = 0;
}

t_game::t_game(bare_t) { game_timer = plat::create_timer(40); }

void t_game::pop_action() {
    current_action = game_action_queue->pop();
    if (!current_action) return;
    switch (current_action->typ) {
        case ACTION_SET_MODE:
            fg_mode = new_mode(current_action->mode);
            fg_mode_number = current_action->mode;
            break;
        case ACTION_FADE_IN:
        case ACTION_FADE_OUT:
            current_action->timer = FADE_FRAMES;
            break;
        case ACTION_CALL:
            hold_mode = fg_mode;
            saved_frame = frame;
            fg_mode = new_mode(current_action->mode);
            break;
        case ACTION_RETURN:
            frame = saved_frame;
            fg_mode = hold_mode;
            hold_mode = nullptr;
            break;
        default:
            break;
    }
}

bool t_game::run_frame() {
    game_timer->wait();

    bool fading = false;
    if (current_action && current_action->typ == ACTION_FADE_OUT) {
        light = 8 * current_action->timer;
        fading = true;
    } else if (current_action && current_action->typ == ACTION_FADE_IN) {
        light = 255 - 8 * current_action->timer;
        fading = true;
    }

    if (current_action) {
        current_action->update();
        if (current_action->timer == 0) current_action = nullptr;
    }

    // The screen in front stays alive through its own update even if it queues its successor.
    if (t_game_mode_ptr mode = fg_mode; mode && !fading) mode->update();

    if (!current_action && !game_action_queue->empty()) pop_action();

    bool end = false;
    if (plat::key_down(KEY_LALT) && plat::key_hit(KEY_F1) > 0)
        end = true;
    else if (plat::app_terminate())
        end = true;
    if (!fg_mode) end = true;
    if (end) plat::print("quit");

    if (t_game_mode_ptr mode = fg_mode) mode->render();
    if (debug != 0) Draw_Text(megabytes(static_cast<double>(plat::mem_allocated())), 10, 36, 1);
    flushmem();
    if (debug != 0) Draw_Text(megabytes(static_cast<double>(plat::mem_allocated())), 10, 46, 1);
    plat::present();
    return !end;
}

void t_game::loop() {
    while (run_frame()) {
    }
    plat::close_surface();
}

int run_game() {
    game = std::make_shared<t_game>();
    game_action_queue = std::make_shared<t_game_action_queue>();
    game_action_queue->push(ACTION_SET_MODE, MODE_INTRO);
    game_action_queue->push(ACTION_FADE_IN, 0);
    game->loop();
    return 0;
}
