// Game mode 17: the team editor of team[0]: name, city, stadium and coach, tactics and the order
// of the starting eleven, the kits with a live preview, the emblem and the formation board.
// Shares team[0] and menu.modified with the player editor (mode 16).
#pragma once

#include <array>
#include <memory>

#include "core/t_game_mode.h"

class t_team;
struct t_kit;
class t_widget;
class t_face_button;
class t_input_button;
class t_picture;
class t_player_kit;

class MenuEditTeam : public t_game_mode {
public:
    MenuEditTeam();
    static const t_callback_table& callbacks();

    // Marks a line-up row (1..11); a second row swaps the two players in the line-up.
    int32_t bc_select_player(int32_t row);
    // The team's tactics slot 0..17.
    int32_t bc_tactics(int32_t slot);
    int32_t bc_update_team_name();
    int32_t bc_update_city();
    int32_t bc_update_stadium();
    int32_t bc_update_coach_name();
    // Step the current kit's style (0..20) or a colour (0..22), wrapping.
    int32_t bc_kit_style(int32_t step);
    int32_t bc_shirt_1(int32_t step);
    int32_t bc_shirt_2(int32_t step);
    int32_t bc_shorts(int32_t step);
    int32_t bc_socks(int32_t step);
    // Makes kit slot 0..4 the current kit; not a change of the team.
    int32_t bc_select_kit(int32_t slot);
    int32_t bc_new_kit();
    int32_t bc_delete_kit();
    // Writes the team into its team file, then back to the choice of a team to edit.
    int32_t bc_save();
    // The team has changed: menu.modified = 1 and SAVE offered.
    int32_t menu_modified();
    int32_t update_player_buttons(int32_t row);
    int32_t update_face_button(int32_t row);
    int32_t update_number_button(int32_t row);
    int32_t update_name_surname_button(int32_t row);
    int32_t update_type_button(int32_t row);
    int32_t update_tactics_buttons();
    int32_t update_kit_buttons();
    int32_t update_new_kit_button();
    int32_t update_delete_kit_button();
    int32_t update_save_button();
    // The colours of line-up row 1..11 (marked, goalkeeper's place, the others).
    int32_t set_player_widget_color(t_widget& widget, int32_t row);

    std::shared_ptr<t_team> edited_team;
    int32_t selected_ply = 0;  // marked row 1..11, 0 none
    std::array<std::shared_ptr<t_face_button>, 11> w_face;
    std::array<std::shared_ptr<t_widget>, 11> w_number;
    std::array<std::shared_ptr<t_widget>, 11> w_name_surname;
    std::array<std::shared_ptr<t_widget>, 11> w_type;
    std::array<std::shared_ptr<t_widget>, 18> w_tactics;
    std::array<std::shared_ptr<t_widget>, 5> w_kit;
    std::shared_ptr<t_player_kit> player_kit;
    std::shared_ptr<t_widget> w_new_kit;
    std::shared_ptr<t_widget> w_delete_kit;
    std::shared_ptr<t_widget> w_save;
    std::shared_ptr<t_picture> w_clnf;

private:
    // The four text inputs, whose committed texts the callbacks store.
    std::shared_ptr<t_input_button> w_team_name, w_city, w_stadium, w_coach_name;

    // The colour step shared by the five kit value buttons: field of the current kit moved by
    // step within 0..hi, then the preview (reloaded for a style) and the emblem of the home kit.
    int32_t step_kit_value(int32_t t_kit::*field, int32_t hi, int32_t step, bool style);
    // The list index of line-up row 1..11 under the team's tactics.
    int32_t row_index(int32_t row) const;
};
