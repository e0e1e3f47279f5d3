// What every phase of a match shares: the mode numbers of the chain from the walk-out to the end
// screen, the twelve ticks of a frame, the tick that closes each of them in the history ring, the
// two input rules, the keys tested after the ticks and the sounds a phase starts.
#pragma once

#include <cstdint>

#include "match/view/match_keys.h"
#include "match/view/t_match_mode.h"
#include "platform/audio.h"

// Game modes of a match.
inline constexpr int32_t MODE_MATCH_LOADING = 31;
inline constexpr int32_t MODE_MATCH_INTRO = 36;
inline constexpr int32_t MODE_STARTING_POSITIONS = 37;
inline constexpr int32_t MODE_KICK_OFF = 38;
inline constexpr int32_t MODE_MAIN = 39;
inline constexpr int32_t MODE_GOAL = 40;
inline constexpr int32_t MODE_CORNER_STOP = 41;
inline constexpr int32_t MODE_CORNER_POSITIONS = 42;
inline constexpr int32_t MODE_CORNER_KICK = 43;
inline constexpr int32_t MODE_GOAL_KICK_STOP = 44;
inline constexpr int32_t MODE_GOAL_KICK_POSITIONS = 45;
inline constexpr int32_t MODE_GOAL_KICK = 46;
inline constexpr int32_t MODE_KEEPER_STOP = 47;
inline constexpr int32_t MODE_KEEPER_WAIT = 48;
inline constexpr int32_t MODE_KEEPER_KICK = 49;
inline constexpr int32_t MODE_THROW_IN_STOP = 50;
inline constexpr int32_t MODE_THROW_IN_POSITIONS = 51;
inline constexpr int32_t MODE_THROW_IN = 52;
inline constexpr int32_t MODE_HALF_TIME_STOP = 53;
inline constexpr int32_t MODE_HALF_TIME_POSITIONS = 54;
inline constexpr int32_t MODE_HALF_TIME_WAIT = 55;
inline constexpr int32_t MODE_FULL_TIME_STOP = 56;
inline constexpr int32_t MODE_EXTRA_TIME_STOP = 57;
inline constexpr int32_t MODE_HALF_EXTRA_TIME_STOP = 58;
inline constexpr int32_t MODE_FULL_EXTRA_TIME_STOP = 59;
inline constexpr int32_t MODE_BENCH_ENTER = 60;
inline constexpr int32_t MODE_BENCH_EXIT = 64;
inline constexpr int32_t MODE_REPLAY = 65;
inline constexpr int32_t MODE_END_POSITIONS = 66;
inline constexpr int32_t MODE_END = 67;
inline constexpr int32_t MODE_SHOW_HIGHLIGHT = 68;

// Simulation ticks (1/480 s) in one display frame (1/40 s).
inline constexpr int32_t TICKS_PER_FRAME = 12;

// Keys a phase tests by their held state after its ticks.
inline constexpr int32_t KEY_D = 68;
inline constexpr int32_t KEY_H = 72;

// One camera update of an axis: the kind (0 keep the previous tick's position, 1 follow the
// ball, 2 move toward target), the catch-up pace, the target in pitch pixels and, across the
// pitch only, whether a narrow screen keeps near the touchlines.
struct t_camera_move {
    int32_t kind = 0;
    int32_t pace = 0;
    int32_t target = 0;
    int32_t limit = 0;
};

class t_match_phase : public t_match_mode {
public:
    // What a phase tests after its ticks, in this order, the first that holds acting.
    enum keys_after_ticks : int32_t {
        KEYS_ESC = 1,    // Esc held: leave the match
        KEYS_R = 2,      // R held: the instant replay
        KEYS_BENCH = 4,  // fire 2 of side 0, then of side 1, as read in the frame before: the bench
        KEYS_ESC_R = KEYS_ESC | KEYS_R,
        KEYS_ALL = KEYS_ESC | KEYS_R | KEYS_BENCH,
    };

    // 1 once the phase has queued its switch or left the match: it does nothing more.
    int32_t has_left() const { return left; }

protected:
    // The closing steps of a simulation tick: the ring advances one entry, the ball and both
    // teams are stored there, and the camera's two axes are recorded, truncated.
    void record_tick(t_camera_move x, t_camera_move y);
    // The same without advancing the ring: the bench rewrites the entry of the phase it covers.
    void bench_tick(t_camera_move x, t_camera_move y);
    // A frame of players walking to their places: both sides read, the function keys, then the
    // ticks of update_players(a, b), each recorded with the camera on the ball; move keeps the
    // last tick's result. Once nobody moved the phase goes on to next_mode, else the keys are
    // tested.
    void walk_to_places(int32_t a, int32_t b, int32_t& move, int32_t next_mode);

    // Both sides read: every side's samples grow one frame older, and the sides a human plays or
    // coaches read their devices; a computer side's samples are only shifted.
    static void both_sides_read();
    // Side s plays: its samples grow one frame older, then a PLAYER side reads its device and
    // any other side takes the computer's decision.
    static void one_side_plays(int32_t s);

    // Queues the switch to mode n; the phase does nothing more afterwards.
    void leave_to(int32_t n);
    // The tests after the ticks that `which` names (keys_after_ticks), the first that holds
    // acting; 1 when one acted. Not called in a frame whose ticks queued a transition.
    int32_t test_keys(int32_t which);

    // Plays sound s on channel c at 0.1 x the match's sound volume x factor, only with sound on.
    static void start_sound(const plat::sound_ptr& s, const plat::channel_ptr& c, double factor = 1.0);
    static void whistle();
    static void final_whistle();

    // Nobody has the ball and neither side steers a player.
    static void release_ball_and_control();
    // The ball on the centre spot at rest, and the camera's look-ahead cleared.
    static void ball_to_centre();
    // Slots 1 to 11 of both sides walk off to the row beside the halfway line: (510 + 20 j, 0).
    static void walk_off_targets();

    int32_t left = 0;
};
