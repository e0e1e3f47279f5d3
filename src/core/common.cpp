// The shared tables and globals, created once when the program starts.
#include "core/common.h"

#include "core/lib_draw.h"
#include "platform/system.h"
#include "platform/video.h"

std::array<std::array<std::shared_ptr<t_player>, 33>, 2> player;
std::array<std::u16string, 8> player_type;
std::array<std::shared_ptr<t_team>, 2> team;
std::array<std::shared_ptr<t_tactics>, 18> tactics_array;
std::array<std::u16string, 18> tactics_name;
std::array<std::shared_ptr<t_file>, 256> team_tab;
std::array<std::u16string, 256> nations;
// Value-initialised, so these tables hold zeros until start-up fills them.
std::array<int32_t, 4600> calendar{};
std::array<std::u16string, 256> flags_table;

std::array<std::array<int32_t, 3>, 8> graphics_mode{};
std::array<plat::image_ptr, 2> img_kit;
std::array<plat::image_ptr, 2> img_kit_raw;
std::array<plat::image_ptr, 2> img_kit_shad;
std::array<int32_t, 4> match_length{};
std::array<std::u16string, 12> month_name;
std::array<std::u16string, 10> pitch_types;
std::shared_ptr<t_menu_music> menu_music;
float music_volume = 0;
int32_t music_mute = 0;
std::shared_ptr<t_league> league;
std::shared_ptr<t_cup> cup;
int32_t team_list_target = 0;
std::shared_ptr<t_player> ply_temp;
int32_t memline = 0;
int64_t memqty = 0;

int32_t debug = 0;
int32_t frame = 0;
int32_t oldframe = 0;
std::shared_ptr<t_menu> menu;
std::shared_ptr<t_match_settings> match_settings;
std::shared_ptr<t_competition> competition;
int32_t light = 0;
int32_t screen_w = 0;
int32_t screen_h = 0;
int32_t joysticks = 0;
std::vector<std::string> audio_drivers;
plat::bank_ptr bnk_highlights;
int32_t hl_recorded = 0;
int32_t current_highlight = 0;
plat::image_ptr img_ucode10;
plat::image_ptr img_ucode14;
plat::image_ptr img_arrow;
plat::image_ptr img_ucode10g;

int32_t ext2index(const std::u16string& key) {
    // The scan starts at 1, so slot 0 never matches, and it skips empty slots; the first matching
    // slot wins.
    for (int32_t i = 1; i < 256; ++i)
        if (team_tab[i] && team_tab[i]->ext == key) return i;
    return 0;
}

void flushmem() {}

void memory(const std::u16string& label) {
    // Presenting first shows whatever was drawn before the read-out line is added.
    plat::present();
    int64_t held = plat::mem_allocated();
    // Lines go down 12 pixels each from y = 10, so the third call (memline 2) draws at y = 34;
    // memline is never reset here.
    int32_t y = memline * 12 + 10;
    Draw_Text(label, 10, y, 1);
    Draw_Text(std::to_string(held), 300, y, 1);
    // The third column is the change since the previous call; memqty is updated right after so the
    // next line shows its own change.
    Draw_Text(std::to_string(held - memqty), 500, y, 1);
    memqty = held;
    plat::present();
    ++memline;
}
