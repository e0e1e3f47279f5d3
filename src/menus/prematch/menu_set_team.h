// Game mode 15: the line-up screen of a human side before a match: the squad in formation order
// with swaps, the 18 tactics, the formation board, a read-only look at the opponent, PLAYER or
// COACH, the input device, and the way on to the other side's line-up or the match presentation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/t_game_mode.h"
#include "platform/image.h"

class t_team;
class t_widget;
class t_button;
class t_label;
class t_picture;
class t_board;
class t_face_button;
class t_flag_button;

// Rows of the squad list and tactics slots.
inline constexpr int32_t SET_TEAM_ROWS = 32;
inline constexpr int32_t SET_TEAM_TACTICS = 18;

class MenuSetTeam : public t_game_mode {
public:
    MenuSetTeam();
    static const t_callback_table& callbacks();

    // Marks a row, unmarks it, or swaps its player with the marked row's (row 1 to 32).
    int32_t bc_select_player(int32_t row);
    // The own team takes tactics slot 0 to 17.
    int32_t bc_tactics(int32_t slot);
    // The board shows both formations as pieces, or the own names again.
    int32_t bc_compare_tactics();
    // Switches between the own team and a read-only view of the opponent.
    int32_t bc_view_opponent();
    // Opens the tactics editor for the own team.
    int32_t bc_edit_tactics();
    // PLAYER becomes COACH and COACH PLAYER.
    int32_t bc_control_mode();
    // The next input device, or the device whose fire button is held now.
    int32_t bc_input_device();
    // On to the other human side's line-up, else to the match presentation.
    int32_t bc_play_match();
    // Back to the team selection or the competition's hub.
    int32_t bc_exit();

    void update_player_buttons();
    void update_tactics_buttons();
    void update_control_mode_button();
    void update_input_device_button();
    void update_compare_tactics_button();
    void update_team_name_button();
    void update_clnf_picture();
    void update_cnnc_button();
    void update_coach_name_label();
    void update_input_device_picture();
    // The face and name boxes of a row (1 to 32) by its kind, the view and the mark.
    void set_player_widget_color(t_widget& w, int32_t row);

    std::shared_ptr<t_team> own_team;       // the side being set up, the only team changed here
    std::shared_ptr<t_team> opponent_team;  // the other side of the match
    std::shared_ptr<t_team> current_team;   // the team on show: own_team or opponent_team
    plat::image_ptr img_hflag;              // small flag of the own team's country code
    plat::image_ptr img_aflag;              // small flag of the opponent's country code
    plat::image_ptr img_pflags;             // nationality flag sheet; none when both are national teams
    plat::image_ptr img_stars;              // price stars, 64 x 16 cells, one row per number of stars
    plat::image_ptr img_controls;           // device icons, 36 x 36 cells: keyboard, joystick
    plat::image_ptr img_ucode10y;           // the 10-pixel font drawn yellow, for the skill letters
    int32_t selected_ply = 0;               // the marked row 1 to 32, 0 none
    int32_t compare_tactics = 0;            // 1 while the board compares both formations
    std::shared_ptr<t_board> board;
    std::array<std::shared_ptr<t_face_button>, SET_TEAM_ROWS> w_face;
    std::array<std::shared_ptr<t_button>, SET_TEAM_ROWS> w_number;
    std::array<std::shared_ptr<t_button>, SET_TEAM_ROWS> w_name;
    std::array<std::shared_ptr<t_flag_button>, SET_TEAM_ROWS> w_nat_flag;
    std::array<std::shared_ptr<t_button>, SET_TEAM_ROWS> w_nat_code;
    std::array<std::shared_ptr<t_button>, SET_TEAM_ROWS> w_type;
    std::array<std::array<std::shared_ptr<t_button>, 3>, SET_TEAM_ROWS> w_skill;
    std::array<std::shared_ptr<t_picture>, SET_TEAM_ROWS> w_stars;
    std::array<std::shared_ptr<t_button>, SET_TEAM_TACTICS> w_tactics;
    std::shared_ptr<t_button> w_compare_tactics;
    std::shared_ptr<t_button> w_opponent_team;
    std::shared_ptr<t_button> w_edit_tactics;
    std::shared_ptr<t_button> w_control_mode;
    std::shared_ptr<t_button> w_input_device;
    std::shared_ptr<t_button> w_play_match;
    std::shared_ptr<t_button> w_exit;
    std::shared_ptr<t_button> w_team_name;
    std::shared_ptr<t_picture> w_clnf;
    std::shared_ptr<t_button> w_cnnc;
    std::shared_ptr<t_label> w_coach_name;
    std::shared_ptr<t_picture> w_input_device_icon;

private:
    bool own_view() const { return current_team == own_team; }
};

// EXIT of the line-up and presentation screens: the friendly's team selection, or the league or
// cup hub of the competition under way; any other state queues nothing.
void leave_match_preparation();
