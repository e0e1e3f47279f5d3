// Setting up the match world: sides and conditions, the history ring's start, the pitch physics,
// the pitch objects and the goalkeepers.
#include "match/loading/match_world_setup.h"

#include <algorithm>
#include <cmath>

#include "core/common.h"
#include "core/lib_image.h"
#include "core/lib_misc.h"
#include "core/t_settings.h"
#include "match/loading/data_grass.h"
#include "match/loading/match_assets.h"
#include "match/match_world.h"
#include "match/sim/keeper_mask.h"
#include "match/sim/player_brain.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_coach.h"
#include "match/sim/t_flagpost.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_sound.h"
#include "match/sim/t_wind.h"
#include "match/view/t_camera.h"
#include "model/data_weather_cap.h"
#include "model/t_competition.h"
#include "model/t_match_settings.h"
#include "model/t_player.h"
#include "model/t_team.h"

namespace {

constexpr int32_t PITCH_RANDOM = 9;
constexpr int32_t WEATHER_RANDOM = 4;
constexpr int32_t TIME_RANDOM = 2;
constexpr int32_t WEATHER_WIND = 0, WEATHER_RAIN = 1, WEATHER_SNOW = 2;
constexpr int32_t PICTURE_W = 1700;  // the pitch picture's width in pixels

// Calls f(side, place, player) for every player of both match squads; empty places are passed over.
template <class F>
void for_each_squad_player(F f) {
    int32_t n = match_squad_size(match_settings->bench_size);
    for (size_t side = 0; side < 2; ++side)
        for (int32_t j = 1; j <= n; ++j)
            if (const std::shared_ptr<t_player>& p = player[side][static_cast<size_t>(j)]) f(side, j, p);
}

}  // namespace

int32_t match_squad_size(int32_t bench_size) { return std::clamp(11 + bench_size, 0, 32); }

// --- Sides and conditions ---------------------------------------------------------------------

int32_t random_weather_intensity(int32_t r) {
    // The quotient in double, rounded as a float: r = 2 gives exactly 0.5 and r = 8 exactly 1.5,
    // both rounded away from zero.
    return 2 - F2Int(static_cast<float>(std::log10(static_cast<double>(r)) / std::log10(4.0)));
}

int32_t bench_target_x(int32_t width) {
    // 0.45 as a single-precision constant, the product in double: 69 at 1600 and 105 at 1680,
    // where a product in single precision would give 70 and 106.
    return static_cast<int32_t>(-650.0 + static_cast<double>(0.45f) * width);
}

void set_sides_and_conditions(const t_draw& draw) {
    // Ends: team 0 defends +1 or -1 with even chances; the bench side is drawn on its own.
    team[0]->side = 3 - 2 * draw(1, 2);
    team[1]->side = -team[0]->side;
    bench_side = 3 - 2 * draw(1, 2);

    sprites.clear();
    ball = std::make_shared<t_ball>();
    sprites.push_back(ball);

    for (size_t i = 0; i < 2; ++i) {
        team[i]->index = static_cast<int32_t>(i);
        team[i]->controlled.reset();
        team[i]->nearest_1.reset();
        team[i]->nearest_2.reset();
    }

    function_key = std::make_shared<t_function_key>();
    message_timer = 0;

    // The match's function keys change these copies, never the options.
    match_settings->sound_vol = settings.sound_vol;
    match_settings->commentary = settings.commentary;
    match_settings->auto_replay = settings.auto_replay;

    // A RANDOM pitch stays RANDOM in the match settings, so a replayed match draws a new one.
    grass = std::make_shared<t_grass>();
    grass->grass_type = match_settings->pitch_type == PITCH_RANDOM ? draw(0, 8) : match_settings->pitch_type;

    // A random weather is written back, so a replayed match keeps it; a chosen one is taken as it
    // stands, without either cap.
    if (match_settings->weather_effect == WEATHER_RANDOM) {
        int32_t effect = draw(0, 3);
        int32_t intensity = random_weather_intensity(draw(1, 16));
        intensity = std::min(intensity, settings.weather_max);
        int32_t type = std::clamp(grass->grass_type, 0, 8);
        intensity = std::min(intensity, weather_cap[static_cast<size_t>(type)][static_cast<size_t>(effect)]);
        match_settings->weather_effect = effect;
        match_settings->weather_intensity = intensity;
        match_settings->sky = (intensity == 0 || effect == WEATHER_WIND) ? 0 : 1;
    }

    wind = std::make_shared<t_wind>();
    wind->speed = match_settings->weather_effect == WEATHER_WIND ? match_settings->weather_intensity : 0;
    wind->dir = draw(0, 7);  // drawn in every match, blowing or not

    if (match_settings->time == TIME_RANDOM) match_settings->time = draw(0, 1);

    match_status = std::make_shared<t_match_status>();
    match_status->timer = 0;
    // The options' length also in a competition match.
    match_status->length = match_length[static_cast<size_t>(std::clamp(settings.length, 0, 3))] * 60 * 1000;
    match_status->period = t_match_status::FIRST_HALF;
    match_status->event = t_match_status::INTRO;
    match_status->coin_toss = draw(0, 1);
    match_status->kick_off_team = match_status->coin_toss;

    bench_status = std::make_shared<t_bench_status>();
    bench_status->target_x = bench_target_x(screen_w);
    bench_status->target_y = -20;

    const int32_t status = menu ? menu->status : 0;
    if (status == 1) {
        match_settings->substitutions = settings.substitutions;
        match_settings->bench_size = settings.bench_size;
    } else if (status == 2 && competition) {
        match_settings->substitutions = competition->substitutions;
        match_settings->bench_size = competition->bench_size;
    }

    team[0]->subs_count = 0;
    team[1]->subs_count = 0;
    for (auto& s : stats) {
        s = std::make_shared<t_stats>();
        s->poss = 1;  // so a possession share reads 50 % before the first tick
    }
    score[0].clear();
    score[1].clear();
    g_goal_list.clear();
}

// --- History ring start and pitch physics -----------------------------------------------------

int32_t ring_camera_x(int32_t width) { return static_cast<int32_t>(0.5 * (PICTURE_W - width)); }

void start_history_ring() {
    vcamera_x.fill(ring_camera_x(screen_w));
    vcamera_y.fill(0);
    // Nothing of an earlier match survives in the ring; the reserves' records are not touched.
    std::fill(ball->data.begin(), ball->data.end(), t_data{});
    for_each_squad_player([](size_t, int32_t, const std::shared_ptr<t_player>& p) {
        std::fill(p->data.begin(), p->data.end(), t_data{});
    });
    camera = std::make_shared<t_camera>();
    camera->x = static_cast<float>(0.5 * (PICTURE_W - screen_w));
    hl_recorded = 0;
}

void set_pitch_physics() {
    const t_grass_row& row = grass_table[static_cast<size_t>(std::clamp(grass->grass_type, 0, 8))];
    grass->sha1 = row.sha1;
    grass->sha2 = row.sha2;
    grass->friction = static_cast<float>(row.friction);
    grass->bounce = row.bounce;
    // Rain and snow change the table's units, before the scale: light rain takes 0.05 off.
    const int32_t i = match_settings->weather_intensity;
    if (i > 0) {
        if (match_settings->weather_effect == WEATHER_RAIN) {
            grass->friction = grass->friction - static_cast<float>(i);
            grass->bounce -= 3 * i;
        } else if (match_settings->weather_effect == WEATHER_SNOW) {
            grass->friction = grass->friction + static_cast<float>(i);
            grass->bounce -= 2 * i;
        }
    }
    grass->friction = grass->friction * 0.05f;  // in single precision
}

// --- Pitch objects ----------------------------------------------------------------------------

void make_pitch_objects() {
    for_each_squad_player([](size_t, int32_t, const std::shared_ptr<t_player>& p) { sprites.push_back(p); });

    // The upper goal in two pieces drawn at different depths: its front at the goal line (y -640,
    // drawn 50 px higher) and the back of its net behind it (y -661, drawn 11 px higher), so a
    // player inside the goal stands between them.
    const int32_t goal_piece[2][3] = {{-72, -640, 50}, {-68, -661, 11}};
    for (size_t k = 0; k < 2; ++k) {
        goal_tops[k] = std::make_shared<t_sprite>();
        goal_tops[k]->x = goal_piece[k][0];
        goal_tops[k]->y = goal_piece[k][1];
        goal_tops[k]->offset = goal_piece[k][2];
        sprites.push_back(goal_tops[k]);
    }

    size_t f = 0;
    for (int32_t fx = -1; fx <= 1; fx += 2)
        for (int32_t fy = -1; fy <= 1; fy += 2) {
            auto flag = std::make_shared<t_flagpost>();
            flag->x = 510 * fx;
            flag->y = 640 * fy;
            flagposts[f++] = flag;
            sprites.push_back(flag);
        }

    // Side i takes the upper bench (its coach at y -166) when 1 - 2i is the bench side.
    for (size_t i = 0; i < 2; ++i) {
        coach[i] = std::make_shared<t_coach>();
        coach[i]->x = -546;
        coach[i]->y = (1 - 2 * static_cast<int32_t>(i)) == bench_side ? -166 : 70;
        sprites.push_back(coach[i]);
    }
}

// --- The whole world --------------------------------------------------------------------------

void set_up_match_world(const t_draw& draw) {
    set_sides_and_conditions(draw);
    start_history_ring();
    set_pitch_physics();
    make_pitch_objects();

    // The goalkeepers' contact with the ball is read from this map, drawn or not.
    img_keeper_cd = load_keeper_cd();

    for_each_squad_player([](size_t, int32_t, const std::shared_ptr<t_player>& p) {
        // A player's pictures belong to the assets: left empty until they are loaded.
        p->img.reset();
        p->hair.reset();
        // Every player's state machine, the goalkeepers' states among them.
        fill_brain(*p);
    });

    // The assets replace these; a match without them keeps empty records and plays no sound.
    sound = std::make_shared<t_sound>();
    channel = std::make_shared<t_channel>();
    chn_comm.reset();
    comm_goal.fill(nullptr);
    comm_owngoal.fill(nullptr);
    comm_corner.fill(nullptr);
}

void set_up_match(const std::shared_ptr<t_team>& home, const std::shared_ptr<t_team>& away, int32_t seed,
                  const t_match_options& options) {
    team[0] = home;
    team[1] = away;
    // Line-up place j is the squad list's entry j - 1; places past the squad stay empty.
    for (size_t side = 0; side < 2; ++side) {
        auto& line_up = player[side];
        line_up.fill(nullptr);
        const auto& list = team[side]->players;
        for (size_t j = 1; j < line_up.size() && j <= list.size(); ++j) line_up[j] = list[j - 1];
    }
    if (!match_settings) match_settings = std::make_shared<t_match_settings>();
    const int32_t status = menu ? menu->status : 0;
    if (status != 1 && status != 2 && match_settings->bench_size < 2) {
        match_settings->substitutions = settings.substitutions;
        match_settings->bench_size = settings.bench_size;
    }
    screen_w = options.width;
    screen_h = options.height;
    plat::rnd_seed(seed);
    set_up_match_world(plat::rnd_int);
    if (options.assets) load_match_assets();
}
