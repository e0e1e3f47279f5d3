// The match world's objects and records.
#include "match/match_world.h"

#include <algorithm>

#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_coach.h"
#include "match/sim/t_flagpost.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_sound.h"
#include "match/sim/t_wind.h"
#include "match/view/t_camera.h"

// Each shared pointer here starts empty; code that reads one before a match is set up finds null.
std::shared_ptr<t_ball> ball;
std::shared_ptr<t_grass> grass;
std::shared_ptr<t_wind> wind;
std::shared_ptr<t_sound> sound;
std::shared_ptr<t_channel> channel;

std::shared_ptr<t_match_status> match_status;
std::shared_ptr<t_bench_status> bench_status;
std::shared_ptr<t_function_key> function_key;
std::shared_ptr<t_goal> g_goal;
std::vector<std::shared_ptr<t_goal>> g_goal_list;
std::vector<t_crowd> crowd_list;
std::array<std::shared_ptr<t_stats>, 2> stats;

// Both camera records start at 0 for every tick.
std::array<int32_t, 3072> vcamera_x{};
std::array<int32_t, 3072> vcamera_y{};

std::array<std::array<plat::image_ptr, 10>, 2> img_player;
std::array<std::array<plat::image_ptr, 10>, 2> img_keeper;

std::shared_ptr<t_camera> camera;
std::array<std::shared_ptr<t_coach>, 2> coach;
std::array<std::shared_ptr<t_sprite>, 2> goal_tops;
std::array<std::shared_ptr<t_flagpost>, 4> flagposts;
// Starts at 0, neither +1 nor -1, so bench_seat_y puts both sides on the lower bench until a match
// sets it.
int32_t bench_side = 0;
std::vector<std::shared_ptr<t_sprite>> sprites;
int32_t crowd_limit = 0;
// Starts true, so a match is drawn unless a tool or test clears this first.
bool match_drawn = true;

std::u16string message;
int32_t message_timer = 0;
int32_t now = 0;

const int32_t mod_w = 256;
const int32_t mod_h = 512;
// Integer ceiling division: adding mod_w - 1 rounds up, so 1955 / 256 gives 7 tiles covering 1700
// px where 1700 / 256 alone gives 6.
const int32_t mod_x = (1700 + mod_w - 1) / mod_w;
const int32_t mod_y = (1800 + mod_h - 1) / mod_h;
int32_t fog_w = 0;
int32_t fog_h = 0;

std::array<std::u16string, 2> score;

std::array<std::array<plat::image_ptr, 4>, 4> img_pitch;
std::array<plat::image_ptr, 5> img_crowd;
std::array<t_shadow_sheet_ptr, 4> img_player_shadows;
std::array<t_shadow_sheet_ptr, 4> img_keeper_shadows;

// Returns null for any negative or out-of-range coordinate; otherwise indexes row by row, e.g.
// column 1, row 2 of a 4-column sheet is cell 9. Casting to size_t before multiplying keeps the
// product from overflowing int32_t.
const t_shadow_cell* t_shadow_sheet::cell(int32_t cx, int32_t cy) const {
    if (cx < 0 || cy < 0 || cx >= columns || cy >= rows) return nullptr;
    return &cells[static_cast<size_t>(cy) * static_cast<size_t>(columns) + static_cast<size_t>(cx)];
}

// A missing image or one with no frame gives null. Columns and rows are truncated, e.g. a
// 520-px-wide sheet gives 10 columns and its last 20 px are dropped.
t_shadow_sheet_ptr cut_shadow_sheet(const plat::image_ptr& sheet) {
    if (!sheet || !sheet->frame) return nullptr;
    const plat::pixmap& pm = *sheet->frame;
    auto out = std::make_shared<t_shadow_sheet>();
    out->columns = pm.width / t_shadow_sheet::CELL;
    out->rows = pm.height / t_shadow_sheet::CELL;
    out->cells.resize(static_cast<size_t>(out->columns) * static_cast<size_t>(out->rows));
    for (int32_t cy = 0; cy < out->rows; ++cy)
        for (int32_t cx = 0; cx < out->columns; ++cx) {
            const int32_t left = cx * t_shadow_sheet::CELL, top = cy * t_shadow_sheet::CELL;
            // The box starts inverted so that the first visible pixel sets it; x1 and y1 are
            // exclusive ends.
            int32_t x0 = t_shadow_sheet::CELL, y0 = t_shadow_sheet::CELL, x1 = 0, y1 = 0;
            for (int32_t y = 0; y < t_shadow_sheet::CELL; ++y)
                for (int32_t x = 0; x < t_shadow_sheet::CELL; ++x)
                    if (pm.read(left + x, top + y) >> 24 != 0) {
                        x0 = std::min(x0, x);
                        y0 = std::min(y0, y);
                        x1 = std::max(x1, x + 1);
                        y1 = std::max(y1, y + 1);
                    }
            // With no visible pixel x0 stays 50 and x1 stays 0, so the cell keeps a null picture
            // at (0, 0).
            if (x0 >= x1) continue;
            t_shadow_cell& c =
                out->cells[static_cast<size_t>(cy) * static_cast<size_t>(out->columns) + static_cast<size_t>(cx)];
            c.x = x0;
            c.y = y0;
            // Sized to the box, e.g. pixels visible from column 10 to 29 give width 20, with the
            // sheet's own flags.
            c.img = plat::create_image(x1 - x0, y1 - y0, sheet->flags);
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x)
                    c.img->frame->pixels[static_cast<size_t>(y - y0) * static_cast<size_t>(x1 - x0) +
                                         static_cast<size_t>(x - x0)] = pm.read(left + x, top + y);
        }
    return out;
}
plat::image_ptr img_goal_btm;
plat::image_ptr img_jumper;
plat::image_ptr img_replay;
plat::image_ptr img_speed;
plat::image_ptr img_wind;
plat::image_ptr img_rain;
plat::image_ptr img_snow;
plat::image_ptr img_fog;
plat::image_ptr img_tactics;
plat::image_ptr img_time;
plat::image_ptr img_score;
plat::image_ptr img_number;
plat::image_ptr img_ucode14g;
plat::pixmap_ptr img_keeper_cd;

plat::channel_ptr chn_comm;
std::array<plat::sound_ptr, 6> comm_goal;
std::array<plat::sound_ptr, 6> comm_owngoal;
std::array<plat::sound_ptr, 6> comm_corner;
