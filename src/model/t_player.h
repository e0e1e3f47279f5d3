// One footballer: identity, looks, role, skills and price from the team file, the goal count,
// the goalkeeper state machine, the recorded history ticks and the position during a match.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/t_data.h"
#include "model/t_sprite.h"
#include "platform/image.h"

class t_team;
class t_color_replacement_list;
// The player's states belong to the match simulation, which fills the machine and these slots at
// match set-up (fill_brain); a player outside a match keeps an empty machine.
class StateMachine;
class PlayerState;

// Roles (pt).
enum player_role { ROLE_G = 0, ROLE_RB, ROLE_LB, ROLE_D, ROLE_RW, ROLE_LW, ROLE_M, ROLE_A };

// Player status during a match.
enum player_status { STATUS_PLAYING = 0, STATUS_BENCH = 100, STATUS_SUBSTITUTED = 103 };

// Ticks in the history ring; every player owns one record per tick from construction on.
inline constexpr int32_t HISTORY_TICKS = 3072;

class t_player : public t_sprite, public std::enable_shared_from_this<t_player> {
public:
    t_player();
    ~t_player() override;
    // A player belongs to one team's list and is referred to, never copied.
    t_player(const t_player&) = delete;
    t_player& operator=(const t_player&) = delete;

    std::u16string name;     // first name
    std::u16string surname;  // surname
    t_team* team = nullptr;  // the team whose list holds the player; set by t_team::new_player
    std::u16string nat;      // nationality code as the flags table holds it
    int32_t nr = 0;          // shirt number 1..99, unique in the team
    int32_t ht = 0;          // hair-cut index 0..41 into hair_cut
    int32_t hc = 0;          // hair colour 0..8
    int32_t sk = 0;          // skin 0..9
    int32_t pt = 0;          // role: 0 G, 1 RB, 2 LB, 3 D, 4 RW, 5 LW, 6 M, 7 A
    // Skill values 0..15: the level 0..7 plus 8 for a star.
    int32_t pa = 0;            // passing
    int32_t sh = 0;            // shooting
    int32_t he = 0;            // heading
    int32_t ta = 0;            // tackling
    int32_t bc = 0;            // ball control
    int32_t sp = 0;            // speed
    int32_t fi = 0;            // finishing
    int32_t skill_keeper = 0;  // goalkeeping skill 0..7 (price index div 7 for a goalkeeper)
    int32_t price = 0;         // price index 0..49, a row of the price table
    int32_t goals = 0;         // goals scored in the current competition or match

    std::shared_ptr<StateMachine> brain;
    std::shared_ptr<PlayerState> state_stand_run;
    std::shared_ptr<PlayerState> state_positioning;
    std::shared_ptr<PlayerState> state_diving_low_single;
    std::shared_ptr<PlayerState> state_diving_low_double;
    std::shared_ptr<PlayerState> state_diving_middle_one;
    std::shared_ptr<PlayerState> state_diving_middle_two;
    std::shared_ptr<PlayerState> state_diving_high_one;
    std::shared_ptr<PlayerState> state_catching_high;

    std::u16string skills;                  // the seven skill letters, best first; empty for a goalkeeper
    plat::image_ptr face;                   // menu face
    plat::image_ptr facesh;                 // shadow of the menu face
    float speed = 0.0f;                     // speed limit in a match, pitch pixels per second
    float speed_running = 0.0f;             // running speed, pitch pixels per second
    float ac = 0.0f;                        // acceleration factor
    plat::image_ptr hair;                   // hair sheet drawn over the body
    std::array<plat::image_ptr, 4> shadow;  // slot 0: the tactics editor's piece shadow
    std::vector<t_data> data;               // one record per history tick 0..3071
    int32_t health = 0;                     // face cell of the menu face; always 0

    // Match state. These floats take the place of the sprite's integer position.
    float x = 0.0f;         // pitch pixels
    float y = 0.0f;         // pitch pixels
    float y_step0 = 0.0f;   // y before his latest step: a goalkeeper meets the ball by both movements
    float z = 0.0f;         // height in pixels
    float v = 0.0f;         // speed over the ground, pitch pixels per second
    float vz = 0.0f;        // vertical speed, pixels per second
    float a = 0.0f;         // direction of movement in degrees
    float thrust_x = 0.0f;  // ground impulse of a goalkeeper dive
    float thrust_z = 0.0f;  // upward impulse of a goalkeeper dive
    float tx = 0.0f;        // target x the player moves to
    float ty = 0.0f;        // target y the player moves to
    float fmx = 0.0f;       // sprite column: direction 0..7 in 45-degree steps
    float fmy = 0.0f;       // sprite row: animation row
    int32_t status = 0;     // 0 playing, 100 on the bench, 103 substituted off
    int32_t timer = 0;
    int32_t anim = 0;
    int32_t anim_frame = 0;  // kept from the team model; no match operation reads it
    float thrust = 0.0f;
    int32_t flag = 0;            // marker of the walk-out at the start of a match
    int32_t frame_distance = 0;  // ticks until the player can reach the ball's predicted path

    // Match operations.
    // Draws him as recorded at history tick frame: the body cell of his sheet (img), then the
    // hair cell placed by hair_map. A goalkeeper (pt 0) uses 50 x 50 cells with his feet at cell
    // pixel (24, 34), the others 32 x 32 with the feet at (15, 25). A cell outside the sheet
    // draws nothing.
    int32_t draw(int32_t frame) override;
    int32_t get_y(int32_t frame) override;  // y of that tick's record, truncated
    int32_t update_frame_distance();        // match/sim: how soon he reaches the ball's path
    // match/sim: the shirt number's digits (img_number) over his live position.
    int32_t draw_number();
    // match/sim: the goalkeeper meets the ball arriving at his line; the contact mask at his
    // sprite cell decides between catch (returns 1), parry and deflection (both 0).
    int32_t keeper_collision();
    // match/sim: a ball he owns sits in his hands, dx across and dz above him.
    int32_t hold_ball(int32_t dx, int32_t dz);
    // Stores this tick's position and sprite cell into data[frame].
    int32_t save(int32_t frame);

    // The surname, or the first name when there is no surname.
    std::u16string get_single_name() const;
    // The lowest shirt number 1..99 no team-mate wears.
    int32_t auto_number();
    // One step (+1 or -1) through 1..99, on to the next number no team-mate wears.
    int32_t change_number(int32_t step);
    // An outfield player's price index becomes the sum of the skill levels; stars do not count.
    int32_t update_price();
    // 1 when three or more skills carry a star.
    int32_t three_at_least() const;
    // Sets skills to the role's letters, ordered by level, best first (stable).
    int32_t order_skills();
    // The first letter of the translation of the i-th best skill (1-based); empty when there is
    // none or the translation is empty.
    std::u16string get_best_skill(int32_t i) const;

    // Looks, recoloured from the template colours of the player art (defined beside the
    // colour tables, in t_player_appearance.cpp).
    // The match sprite sheet in the team's current kit and the player's skin: the goalkeeper
    // sheet for a goalkeeper, else the team's outfield sheet. The caller keeps the image.
    plat::image_ptr load_image() const;
    // The hair sheet of the player's hair cut in its hair colour.
    plat::image_ptr load_hair() const;
    // The files load_image and load_hair read.
    std::string sheet_path() const;
    std::string hair_path() const;
    // Makes face (the menu face in the player's hair and skin) and facesh (its shadow) anew.
    int32_t create_face();
    // Appends the three skin pairs.
    int32_t add_skin_colors(t_color_replacement_list& list) const;
    // Appends the three hair pairs, or two for the shaved head.
    int32_t add_hair_colors(t_color_replacement_list& list) const;
};

// The level 0..7 of a skill value.
inline int32_t skill_level(int32_t value) { return value % 8; }
