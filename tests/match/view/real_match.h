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
#include "match/match_world.h"
#include "match/sim/player_draw.h"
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

// Draws a player from his ring entry with the sheets of the match, until the players' own
// drawing takes over; keeps the depth key of the player it stands for.
class pictured_player : public t_sprite {
public:
    explicit pictured_player(std::shared_ptr<t_player> p) : pl(std::move(p)) {}
    int32_t draw(int32_t f) override { return draw_player_record(*pl, f); }
    int32_t get_y(int32_t f) override { return pl->get_y(f); }
    std::shared_ptr<t_player> pl;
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

    // Two club sides of the generated world, the first two sections of two team files.
    const std::u16string files[2] = {u"bra", u"ita"};
    sprites = {ball};
    for (size_t s = 0; s < 2; ++s) {
        auto t = std::make_shared<t_team>();
        t->ext = files[s];
        t->number = scan_team_file(files[s]).front().number;
        load_team(*t);
        t->index = static_cast<int32_t>(s);
        t->side = s == 0 ? -1 : 1;
        t->control = 1;
        t->kit = static_cast<int32_t>(s);  // the visitors in their second kit
        team[s] = t;
        for (auto& slot : player[s]) slot.reset();
        for (size_t j = 0; j < t->players.size() && j < 32; ++j) player[s][j + 1] = t->players[j];
    }
    img_pitch = load_pitch_tiles(look.grass_type, look.time, look.sky);
    std::vector<std::shared_ptr<t_sprite>> loaded;
    load_team_sprites(5, loaded);
    for (const auto& sp : loaded)
        sprites.push_back(std::make_shared<pictured_player>(std::static_pointer_cast<t_player>(sp)));
    t_stadium_pictures pics = load_stadium_pictures(look.grass_type, look.weather, look.intensity, 1, sprites);
    const int fx[4] = {-510, -510, 510, 510}, fy[4] = {-640, 640, -640, 640};
    for (int k = 0; k < 4; ++k) {
        auto f = std::make_shared<t_flagpost>();
        f->img = pics.flagpost;
        f->x = fx[k];
        f->y = fy[k];
        sprites.push_back(f);
    }
    for (size_t s = 0; s < 2; ++s) {
        coach[s] = std::make_shared<t_coach>();
        coach[s]->img = pics.coach[s];
        coach[s]->x = -546;
        coach[s]->y = pics.coach_y[s];
        sprites.push_back(coach[s]);
    }
    for (size_t k = 0; k < 5; ++k) img_crowd[k] = pics.crowd[k];
    ball->img = pics.ball;
    img_goal_btm = pics.goal_btm;
    img_keeper_cd = pics.keeper_cd;
    img_replay = pics.replay;
    img_speed = pics.speed;
    img_jumper = pics.jumper;
    plat::image_ptr* weather[4] = {&img_wind, &img_rain, &img_snow, &img_fog};
    *weather[look.weather] = pics.weather;
    fog_w = pics.fog_w;
    fog_h = pics.fog_h;

    img_time = load_image("images", "time.png", 1, 0);
    img_score = load_image("images", "score.png", 1, 0);
    img_number = load_image("images", "number.png", 1, 0);
    img_ucode10g = load_image("images", "ucode_10.png", 1, 0);
    img_ucode14g = load_image("images", "ucode_14.png", 1, 0);
    img_tactics = load_image("images", "tactics.png", 1, 0);
    team[0]->load_clnf(1);
    team[1]->load_clnf(1);

    crowd_list.clear();
    for (const t_crowd_entry& e : load_crowd("images/stadium/crowd.txt"))
        crowd_list.push_back(t_crowd{e.x, e.y, e.typ, e.rank});
    crowd_limit = 12;

    const int lights = look.time == 1 ? 4 : 1;
    const int32_t shade = look.time == 1 ? grass->sha1 : grass->sha2;
    for (int k = 0; k < lights; ++k) {
        t_color_replacement_list list;
        list.add(0x404040, shade);
        const std::string n = std::to_string(k);
        img_player_shadows[k] = load_and_edit_png("images/player/shadows/player_" + n + ".png", list, 1, 0x00F700);
        img_keeper_shadows[k] = load_and_edit_png("images/player/shadows/keeper_" + n + ".png", list, 1, 0x00F700);
    }
    replace_image_color(ball->img, 0xFF005200u, 0xFF000000u | static_cast<uint32_t>(grass->sha1));
    replace_image_color(ball->img, 0xFF001800u,
                        0xFF000000u | static_cast<uint32_t>(look.time == 1 ? grass->sha1 : grass->sha2));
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
