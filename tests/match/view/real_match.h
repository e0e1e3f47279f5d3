// A match world made of the build's generated pictures and team files, for tests that look at
// whole match frames: the pitch tiles in the palette of the pitch and light, the crowd, both
// squads' sprite sheets, the stadium objects, the panels, fonts, emblems and shadows, loaded
// through the game's own guarded loaders. The caller is in the build folder (in_build_folder).
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "core/common.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "match/loading/match_loading.h"
#include "match/loading/match_world_setup.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_coach.h"
#include "match/sim/t_flagpost.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_wind.h"
#include "match/view/t_camera.h"
#include "model/lib_data.h"
#include "model/lib_png.h"
#include "model/t_color_replacement_list.h"
#include "model/t_match_settings.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/system.h"
#include "platform/video.h"

namespace view_test {

// The conditions of a pictured match.
struct match_look {
    int w = 1024, h = 768;
    int time = 0;        // 0 day, 1 night
    int sky = 0;         // 0 clear, 1 cloudy
    int grass_type = 4;  // normal
    int weather = 0;     // 0 wind, 1 rain, 2 snow, 3 fog
    int intensity = 0;   // 0 none, 1 light, 2 strong
    int wind_dir = 3;
};

// The shade colours of the pitch types, darker by day (sha2) and lighter at night (sha1).
inline void pitch_shades(int type, int32_t& sha1, int32_t& sha2) {
    static const int32_t table[9][2] = {{0x58584C, 0x3C3C34}, {0x5C3800, 0x442C00}, {0x486C00, 0x3C5800},
                                        {0x3C5800, 0x2C4400}, {0x486C00, 0x3C5800}, {0x486C00, 0x3C5800},
                                        {0x684C00, 0x463C00}, {0x58584C, 0x3C3C34}, {0x3C5800, 0x2C4400}};
    sha1 = table[type][0];
    sha2 = table[type][1];
}

// Loads everything a match frame draws, for two teams of the generated team files.
inline void load_pictured_match(const match_look& look) {
    screen_w = look.w;
    screen_h = look.h;
    plat::open_surface(look.w, look.h);
    plat::reset_draw_state();
    load_ucode_table(10);
    load_ucode_table(14);
    crc_init(crc_table);
    dictionary = std::make_shared<t_dictionary>();
    dictionary->fetch_language(0);

    match_settings->time = look.time;
    match_settings->sky = look.sky;
    match_settings->weather_effect = look.weather;
    match_settings->weather_intensity = look.intensity;
    match_settings->bench_size = 5;
    grass->grass_type = look.grass_type;
    pitch_shades(look.grass_type, grass->sha1, grass->sha2);
    wind->speed = look.weather == 0 ? look.intensity : 0;
    wind->dir = look.wind_dir;

    match_settings->pitch_type = look.grass_type;

    // Two club sides of the generated world, the first two sections of two team files, set up
    // through the match's own loading with every picture and sound.
    const std::u16string files[2] = {u"bra", u"ita"};
    std::shared_ptr<t_team> sides[2];
    for (size_t s = 0; s < 2; ++s) {
        auto t = std::make_shared<t_team>();
        t->ext = files[s];
        t->number = scan_team_file(files[s]).front().number;
        load_team(*t);
        t->control = 1;
        t->kit = static_cast<int32_t>(s);  // the visitors in their second kit
        sides[s] = t;
    }
    set_up_match(sides[0], sides[1], 1, t_match_options{look.w, look.h, true});
    team[0]->side = -1;
    team[1]->side = 1;
    wind->speed = look.weather == 0 ? look.intensity : 0;
    wind->dir = look.wind_dir;
    crowd_limit = 12;
}

// A moment of open play recorded at ring entry f: both sides in shape around the ball, the ball
// at (bx, by) at height bz, everybody facing it, the bench seated beside the pitch.
inline void place_open_play(int32_t f, float bx, float by, float bz) {
    // A 4-4-2 of the side defending the goal at negative y, in pitch pixels.
    static const float shape[11][2] = {{0, -600},    {-300, -380}, {-110, -420}, {110, -420}, {300, -380}, {-320, -140},
                                       {-110, -180}, {110, -170},  {320, -140},  {-90, 60},   {90, 40}};
    ball->data[static_cast<size_t>(f)] = t_data{bx, by, bz, static_cast<int32_t>(f / 40) % 4, 0};
    ball->x = bx;
    ball->y = by;
    for (size_t s = 0; s < 2; ++s) {
        const float sign = s == 0 ? 1.0f : -1.0f;
        for (size_t j = 1; j <= 16; ++j) {
            t_player& pl = *player[s][j];
            t_data d;
            if (j <= 11) {
                // The shape slides toward the ball, squeezed along the pitch.
                d.x = shape[j - 1][0] * 0.85f + bx * 0.35f + sign * 6.0f * static_cast<float>(j % 3);
                d.y = sign * shape[j - 1][1] * 0.8f + by * 0.45f;
                if (j == 1) d.x = bx * 0.12f, d.y = sign * 612.0f;
            } else {
                d.x = -560.0f + 9.0f * static_cast<float>(j % 3);
                d.y = (s == 0 ? -160.0f : 80.0f) + 18.0f * static_cast<float>(j - 12);
            }
            const double a = plat::atan2_deg(by - d.y, bx - d.x);
            d.fmx = static_cast<int32_t>(std::lround(std::fmod(a + 360.0, 360.0) / 45.0)) % 8;
            d.fmy = j > 11                                       ? 1
                    : (j + static_cast<size_t>(f / 30)) % 3 == 1 ? 1
                                                                 : static_cast<int32_t>((j + f / 30) % 3);
            d.x = std::round(d.x);
            d.y = std::round(d.y);
            pl.data[static_cast<size_t>(f)] = d;
            pl.x = d.x;
            pl.y = d.y;
        }
    }
}

}  // namespace view_test
