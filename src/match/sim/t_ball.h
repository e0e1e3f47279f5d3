// The ball of a match (global `ball`): its flight through a simulation tick (1/480 s) with spin,
// rolling friction, wind, gravity and bounces, the look-ahead of its free flight, the ball zone
// that drives the tactics, its owners, its history-ring entries and its collisions with the
// walls, the goal frames, the nets, the corner flags and the jumpers behind the goals.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/t_vec2d.h"
#include "match/sim/t_vec3d.h"
#include "model/t_data.h"
#include "model/t_sprite.h"

class t_player;

// Samples of the predicted flight, one display frame (12 ticks) apart.
inline constexpr int32_t PREDICTION_SAMPLES = 80;

class t_ball : public t_sprite {
public:
    t_ball();
    ~t_ball() override;

    // The ball keeps its own floating-point position in place of the sprite's integer one.
    float x = 0.0f;   // across the pitch, pitch pixels from the centre spot
    float y = 0.0f;   // along the pitch
    float z = 0.0f;   // height above the grass; 0 on the ground
    float x0 = 0.0f;  // position at the start of the tick: the collisions put the ball back there
    float y0 = 0.0f;
    float z0 = 0.0f;
    float v = 0.0f;   // horizontal speed, px/s
    float vz = 0.0f;  // vertical speed, px/s, upward positive
    float a = 0.0f;   // direction of travel in degrees (0 along +x, 90 along +y); not normalised
    float s = 0.0f;   // aftertouch spin: bends the path sideways without turning a
    float f = 0.0f;   // rolling phase 0 <= f < 4; the drawn cell is its floor
    t_vec2d side;     // signs of x and y at the start of the tick: -1, 0 or 1 each
    std::array<t_vec3d, PREDICTION_SAMPLES> prediction{};  // sample i: i display frames after the refresh
    std::vector<t_data> data;                              // history-ring entries, one per tick 0..3071
    int32_t zone_x = 0;                                    // ball zone column -2..2
    int32_t zone_y = 0;                                    // ball zone row -3..3
    float mx = 0.0f;  // offset inside the zone grid in zone widths, -0.5 <= mx < 0.5
    float my = 0.0f;
    int32_t zone_x_next = 0;  // the zone the ball is heading into; nothing reads it
    int32_t zone_y_next = 0;
    std::shared_ptr<t_player> owner;       // the player with the ball at his feet, or null
    std::shared_ptr<t_player> owner_last;  // the last non-null owner; never cleared
    // A human's player the ball was last taken from: he cannot win it straight back from its new
    // owner while that one runs with it, until he has been more than 8 px from it (else, standing
    // in the way of the one who took it, he would swap it with him tick by tick for ever).
    std::shared_ptr<t_player> beaten;
    float zmax = 0.0f;                     // the highest z open play has seen the ball reach
    // A goalkeeper met the ball in this tick: open play and his save both test the same
    // arrival, and it counts once. Cleared when the ball starts its next tick.
    bool keeper_touched = false;

    // Draws the ball as recorded at ring entry i.
    int32_t draw(int32_t i) override;
    // The depth key of ring entry i.
    int32_t get_y(int32_t i) override;
    // Places the ball and stops it; direction, rolling phase and owners stay.
    virtual int32_t set_position(int32_t px, int32_t py, int32_t pz);
    // One tick of the ball: remembers the start of the tick, its side of the pitch, flies and rolls.
    virtual int32_t update();
    // One tick of flight.
    virtual int32_t update_physics();
    // Refreshes prediction from the free flight ahead; the ball itself is left untouched.
    virtual int32_t update_prediction();
    // The pitch walls. Always 0.
    virtual int32_t in_field_keep();
    // Posts and crossbar of the goal at the ball's end: 1 when the ball hit the frame this tick.
    virtual int32_t collision_goal();
    // Recomputes the ball zone and the offsets inside it.
    virtual int32_t update_zone();
    // The corner flags. Always 0.
    virtual int32_t collision_flagposts();
    // The net from inside the goal. Always 0.
    virtual int32_t collision_net();
    // The net from outside, once the ball has gone out behind the goal. Always 0.
    virtual int32_t collision_net_out();
    // The jumpers behind the goal. Always 0.
    virtual int32_t collision_jumpers();
    // owner = p; a non-null p also becomes owner_last.
    virtual int32_t set_owner(const std::shared_ptr<t_player>& p);
    // Records the ball at ring entry i.
    virtual int32_t save(int32_t i);

private:
    // Brings cos_a_ and sin_a_ up to the direction a.
    void direction_trig();
    // The bounce sound at volume k x the match volume, unless the bounce channel still plays.
    void bounce_sound(double k) const;
    bool predicting_ = false;  // the flight is only looked ahead: no sound
    // cos and sin of the last direction and wind direction flown, kept because the flight steps
    // of a prediction all share them; the same argument always gives the same values.
    float trig_a_ = 0.0f;
    double cos_a_ = 1.0, sin_a_ = 0.0;
    int32_t wind_dir_ = 0;
    double wind_cos_ = 1.0, wind_sin_ = 0.0;
};
