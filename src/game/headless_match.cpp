// Whole matches on the game's own loop without a picture.
#include "game/headless_match.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "match/loading/match_loading.h"
#include "match/match_world.h"
#include "match/phases/t_match_phase.h"
#include "match/sim/match_checksum.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_goal.h"
#include "match/sim/t_stats.h"
#include "match/view/match_view.h"
#include "model/lib_data.h"
#include "model/t_competition.h"
#include "model/t_match_settings.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// The screens a match hands over to when it ends: the friendly's, the league's and the cup's.
bool after_match(int32_t mode) { return mode == 19 || mode == 21 || mode == 29; }

// False as soon as the ball's x, y or z, or any present player's x or y, is NaN or infinite. Empty
// ball and player slots are skipped.
bool finite_world() {
    auto ok = [](float v) { return std::isfinite(v); };
    if (ball && !(ok(ball->x) && ok(ball->y) && ok(ball->z))) return false;
    for (const auto& side : player)
        for (const auto& pl : side)
            if (pl && !(ok(pl->x) && ok(pl->y))) return false;
    return true;
}

// A team of a team file: "key:place" (the place in file order, 0 the first) or "key#number".
// Empty with a message when there is no such file or team.
std::shared_ptr<t_team> find_team(const std::string& choice, std::string& error) {
    // The key is everything before the first ':' or '#'. With neither present, substr takes the
    // whole string and the check below rejects it.
    const size_t at = choice.find_first_of(":#");
    const std::u16string ext = plat::utf8_to_u16(choice.substr(0, at));
    // Rejects a choice with no separator, nothing after the separator, or a key is_safe_key
    // refuses.
    if (at == std::string::npos || at + 1 == choice.size() || !is_safe_key(ext)) {
        error = "a team is KEY:PLACE or KEY#NUMBER, not " + choice;
        return nullptr;
    }
    int32_t n = 0;
    for (size_t k = at + 1; k < choice.size(); ++k) {
        // Only digits are taken. Once n passes 100000, the next digit is refused, so n never
        // overflows.
        if (choice[k] < '0' || choice[k] > '9' || n > 100000) {
            error = "a team is KEY:PLACE or KEY#NUMBER, not " + choice;
            return nullptr;
        }
        n = 10 * n + (choice[k] - '0');
    }
    // A file_type of 1 is required for the team file before it is scanned.
    if (plat::file_type(team_file_path(ext)) != 1) {
        error = "no team file " + team_file_path(ext);
        return nullptr;
    }
    const std::vector<t_team_entry> entries = scan_team_file(ext);
    auto t = std::make_shared<t_team>();
    t->ext = ext;
    // "key:0" takes the first team in file order. "key#n" searches for the team whose number is n.
    if (choice[at] == ':') {
        // The message counts from one: asking for place 5 in a file of 3 teams reports "holds 3
        // teams, not 6".
        if (static_cast<size_t>(n) >= entries.size()) {
            error = team_file_path(ext) + " holds " + std::to_string(entries.size()) + " teams, not " +
                    std::to_string(n + 1);
            return nullptr;
        }
        t->number = entries[static_cast<size_t>(n)].number;
    } else {
        bool found = false;
        for (const auto& e : entries) found = found || e.number == n;
        if (!found) {
            error = "no team number " + std::to_string(n) + " in " + team_file_path(ext);
            return nullptr;
        }
        t->number = n;
    }
    // After loading, the team is always set to computer control with no input device, whatever the
    // file holds.
    load_checked_team(*t);
    t->control = CONTROL_COMPUTER;
    t->dev = -1;
    return t;
}

}  // namespace

// Every requested mode number is recorded in order before the screen is built. run_road reads only
// the entries added during each frame.
t_game_mode_ptr t_headless_game::new_mode(int32_t mode) {
    modes.push_back(mode);
    return t_game::new_mode(mode);
}

// Only a match screen's side effects run without a picture. Menus are drawn only when draw_menus
// is set.
void t_headless_game::render_front(t_game_mode& mode) {
    // The loading draws its own progress frames (none without a picture); a match screen's
    // drawing changes the match only through its side effects.
    if (dynamic_cast<MatchLoading*>(&mode)) return;
    if (dynamic_cast<t_match_mode*>(&mode)) {
        frame_side_effects();
        return;
    }
    if (draw_menus) mode.render();
}

t_road run_road(t_headless_game& game, const std::function<bool(int32_t mode)>& stop, int32_t cap,
                const std::function<void(int32_t match_frame)>& each_match_frame) {
    t_road road;
    int32_t match_frames = 0;
    // road.frames counts frames run. The early returns add one themselves, because the loop's
    // increment does not run when they leave.
    for (; road.frames < cap; ++road.frames) {
        const size_t before = game.modes.size();
        const bool go_on = game.run_frame();
        // The finite check and the callback run only on frames that end with a match phase in the
        // foreground. match_frames numbers those frames from 1.
        if (dynamic_cast<t_match_phase*>(game.fg_mode.get())) {
            road.finite = road.finite && finite_world();
            ++match_frames;
            if (each_match_frame) each_match_frame(match_frames);
        }
        // Checks the modes entered during this frame in order and stops at the first one stop
        // accepts. Later modes from the same frame are not recorded.
        for (size_t k = before; k < game.modes.size(); ++k) {
            road.modes.push_back(game.modes[k]);
            if (stop(game.modes[k])) {
                ++road.frames;
                return road;
            }
        }
        if (!go_on) {
            ++road.frames;
            return road;
        }
    }
    // stalled is set only when the cap of frames runs out; it holds the mode then in the
    // foreground.
    road.stalled = game.fg_mode_number;
    return road;
}

t_headless_result play_headless_match(t_headless_game& game, const t_headless_match& m) {
    t_headless_result r;
    std::shared_ptr<t_team> home = find_team(m.home, r.error);
    // The away team is looked up only when the home team was found, so error holds the first
    // failure.
    std::shared_ptr<t_team> away = home ? find_team(m.away, r.error) : nullptr;
    if (!home || !away) return r;
    r.home_name = plat::u16_to_utf8(home->name);
    r.away_name = plat::u16_to_utf8(away->name);

    // A friendly between two computer sides, prepared as the presentation screen leaves it.
    team[0] = home;
    team[1] = away;
    competition.reset();
    menu->status = 1;
    for (size_t s = 0; s < 2; ++s) {
        p[s] = std::make_shared<t_input>();
        p[s]->dev = team[s]->dev;
        const auto& list = team[s]->players;
        // Slot 0 of each side is left untouched. Slot j takes the list's (j−1)th player, and slots
        // past the list's end are cleared to null.
        for (size_t j = 1; j < player[s].size(); ++j) player[s][j] = j <= list.size() ? list[j - 1] : nullptr;
    }
    settings.length = m.length;
    settings.gr_mode = m.resolution;
    settings.full_screen = 0;
    settings.auto_replay = m.auto_replay;
    match_settings->time = m.time;
    match_settings->pitch_type = m.pitch;
    match_settings->weather_effect = m.weather_effect;
    match_settings->weather_intensity = m.weather_intensity;
    // The sky is off when either the weather effect or its intensity is 0.
    match_settings->sky = m.weather_intensity == 0 || m.weather_effect == 0 ? 0 : 1;

    match_drawn = false;
    frame = 0;
    // The random seed is set before the loading mode is queued and before any frame runs.
    plat::rnd_seed(m.seed);
    game_action_queue = std::make_shared<t_game_action_queue>();
    game.current_action = nullptr;
    game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_LOADING);

    // Every minute of a match is 2400 frames of open play at most; the stops and the walk-out
    // are far shorter than the rest.
    const int32_t minutes = match_length[static_cast<size_t>(std::clamp(m.length, 0, 3))];
    // The cap is three times 2400 frames per minute, plus 40000. A length of 2 indexes
    // match_length[2]. If that holds 3 minutes, the cap is 21600 + 40000 = 61600 frames. m.length
    // is clamped to 0 to 3 for the index.
    r.road = run_road(game, after_match, 40 * 60 * minutes * 3 + 40000, [&](int32_t k) {
        // r.checksum is refreshed on every match frame and so ends as the last one. A copy is kept
        // on every checksum_every-th match frame when that setting is positive.
        r.checksum = match_state_checksum();
        if (m.checksum_every > 0 && k % m.checksum_every == 0) r.checksums.push_back(r.checksum);
    });
    match_drawn = true;

    for (size_t s = 0; s < 2; ++s) {
        // A side with no stats object reports 0 goals and 0 shots.
        r.goals[s] = stats[s] ? stats[s]->goal : 0;
        r.shots[s] = stats[s] ? stats[s]->shot : 0;
    }
    // Saves, corners, goal kicks and throw-ins are counted as entries into their stop modes
    // recorded along the road.
    r.saves = static_cast<int32_t>(std::count(r.road.modes.begin(), r.road.modes.end(), MODE_KEEPER_STOP));
    r.corners = static_cast<int32_t>(std::count(r.road.modes.begin(), r.road.modes.end(), MODE_CORNER_STOP));
    r.goal_kicks = static_cast<int32_t>(std::count(r.road.modes.begin(), r.road.modes.end(), MODE_GOAL_KICK_STOP));
    r.throw_ins = static_cast<int32_t>(std::count(r.road.modes.begin(), r.road.modes.end(), MODE_THROW_IN_STOP));
    // Each line reads minute, apostrophe, the scorer's single name, the team in brackets when
    // known, and "own goal" when typ is 1. Goals without a scorer are left out.
    for (const auto& g : g_goal_list) {
        if (!g || !g->player) continue;
        std::string line = std::to_string(g->mnt) + "' " + plat::u16_to_utf8(g->player->get_single_name());
        if (g->player->team) line += " (" + plat::u16_to_utf8(g->player->team->name) + ")";
        if (g->typ == 1) line += " own goal";
        r.scorers.push_back(line);
    }
    return r;
}
