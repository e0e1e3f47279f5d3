// Game mode 16: the player editor. Every player of the team in team[0] on one row of cells
// (looks, face, shirt number, names, nationality, role, the seven skills, price), the team's name
// above, and the squad operations (select with a copy, swap, add, remove, save) below.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/t_game_mode.h"
#include "platform/image.h"

class t_player;
class t_team;
class t_widget;

class MenuEditPlayers : public t_game_mode {
public:
    static constexpr int32_t ROWS = 32;  // one row per line-up position, 1 to 32

    MenuEditPlayers();
    static const t_callback_table& callbacks();

    // Field callbacks: row 1..32, step +1 (fire 1) or -1 (fire 2).
    int32_t bc_hair_color(int32_t row, int32_t step);
    int32_t bc_hair_style(int32_t row, int32_t step);
    int32_t bc_skin_color(int32_t row, int32_t step);
    // Fire 1 on a face: selects its row (copying the player), clears it, or swaps two rows.
    int32_t bc_select_player(int32_t row);
    int32_t bc_number(int32_t row, int32_t step);
    int32_t bc_update_name(int32_t row);
    int32_t bc_update_surname(int32_t row);
    int32_t bc_nationality(int32_t row, int32_t step);
    int32_t bc_type(int32_t row, int32_t step);
    int32_t bc_passing(int32_t row, int32_t step);
    int32_t bc_shooting(int32_t row, int32_t step);
    int32_t bc_heading(int32_t row, int32_t step);
    int32_t bc_tackling(int32_t row, int32_t step);
    int32_t bc_ball_control(int32_t row, int32_t step);
    int32_t bc_speed(int32_t row, int32_t step);
    int32_t bc_finishing(int32_t row, int32_t step);
    int32_t bc_price(int32_t row, int32_t step);
    int32_t bc_update_team_name();
    int32_t bc_new_player();
    int32_t bc_delete_player();
    int32_t bc_save();
    // Marks the team changed and turns SAVE red.
    int32_t menu_modified();

    // With fire 1 held the level goes up (7 wraps to 0); otherwise the star is set, or cleared
    // while the player keeps at least two others.
    int32_t toggle_diamond(t_player& player, int32_t& level, int32_t& star);
    // The clipboard ply_temp takes the player's names, nationality, looks, role and skills.
    int32_t copy_player(const t_player& p);
    // The clipboard's fields go into p; the clipboard is emptied.
    int32_t paste_player(t_player& p);
    // All seventeen cells of a row.
    int32_t update_player_buttons(int32_t row);

    int32_t update_hair_color_button(int32_t row);
    int32_t update_hair_style_button(int32_t row);
    int32_t update_skin_color_button(int32_t row);
    int32_t update_face_button(int32_t row);
    int32_t update_number_button(int32_t row);
    int32_t update_name_button(int32_t row);
    int32_t update_surname_button(int32_t row);
    int32_t update_nationality_button(int32_t row);
    int32_t update_type_button(int32_t row);
    int32_t update_passing_button(int32_t row);
    int32_t update_shooting_button(int32_t row);
    int32_t update_heading_button(int32_t row);
    int32_t update_tackling_button(int32_t row);
    int32_t update_ball_control_button(int32_t row);
    int32_t update_speed_button(int32_t row);
    int32_t update_finishing_button(int32_t row);
    int32_t update_price_button(int32_t row);

    int32_t update_new_player_button();
    int32_t update_delete_player_button();
    int32_t update_save_button();
    // The colours of the row's line-up group (or empty), the selection's over them.
    int32_t set_player_widget_color(t_widget& w, int32_t row);

    // The player shown in a row; null for a row past the squad.
    std::shared_ptr<t_player> row_player(int32_t row) const;

    using cells = std::array<std::shared_ptr<t_widget>, ROWS>;

    std::shared_ptr<t_team> edited_team;
    plat::image_ptr img_skill;  // 32 x 13 cells: column = level 0..7, row = star 0/1
    int32_t selected_ply = 0;   // selected row 1..32; 0 none
    cells w_hair_color, w_hair_style, w_skin_color, w_face, w_number, w_name, w_surname, w_nationality, w_type,
        w_passing, w_shooting, w_heading, w_tackling, w_ball_control, w_speed, w_finishing, w_price;
    std::shared_ptr<t_widget> w_new_player;
    std::shared_ptr<t_widget> w_delete_player;
    std::shared_ptr<t_widget> w_save;

private:
    int32_t bc_looks(int32_t row, int32_t step, int32_t t_player::*field, int32_t hi);
    int32_t bc_skill(int32_t row, int32_t t_player::*field, int32_t (MenuEditPlayers::*redraw)(int32_t));
    int32_t update_skill_button(cells& column, int32_t row, int32_t t_player::*field);
};
