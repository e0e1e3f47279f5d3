// Game mode 70: the tactics board editor. The board with the ball piece (the zone shown), the
// copy ball, the goalkeeper and ten outfield pieces standing on their targets for that zone;
// the 32 line-up rows of the team shown; COPY, FLIP, UNDO, IMPORT, SAVE/EXIT and ABORT. The edit
// itself lives in `menu` (working copy, undo stack, FLIP switch), so this screen is rebuilt
// freely on every return from the editor's other screens.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/t_game_mode.h"
#include "core/t_vec2d.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_picture.h"
#include "model/widgets/t_face_button.h"
#include "model/widgets/t_flag_button.h"
#include "tactics_editor/t_ball_piece.h"
#include "tactics_editor/t_player_piece.h"

class t_team;

// The zone index 0..34 of a zone (x -2..2 across, y -3..3 along).
inline int32_t zone_index(const t_vec2d& zone) { return zone.x + 5 * zone.y + 17; }

class t_menu_edit_tactics : public t_game_mode {
public:
    static constexpr int32_t rows = 32;

    t_menu_edit_tactics();
    static const t_callback_table& callbacks();

    // The ball piece: fire toggles its move mode; each step shows another zone.
    virtual int32_t bc_update_ball_zone();
    virtual int32_t bc_ball();
    // The copy ball: each step aims the copy; fire copies the zone shown into the aimed zone.
    virtual int32_t bc_update_ball_copy_zone();
    virtual int32_t bc_ball_copy();
    // A player piece's step writes that place's target for the zone shown (and, with FLIP on, the
    // mirror zone); fire toggles its move mode.
    virtual int32_t bc_update_player_zone(int32_t i);
    virtual int32_t bc_player(int32_t i);
    // Line-up rows: a face click pairs two outfield places (FLIP on), a name click swaps players.
    virtual int32_t bc_pair_player(int32_t n);
    virtual int32_t bc_select_player(int32_t n);
    virtual int32_t bc_copy();
    virtual int32_t bc_flip();
    virtual int32_t bc_undo();
    // Leaving: IMPORT always goes to the import screen; SAVE/EXIT and ABORT leave at once when
    // nothing was changed, else through their warnings.
    virtual int32_t bc_import();
    virtual int32_t bc_save_exit();
    virtual int32_t bc_abort();

    virtual int32_t update_ball_piece();
    virtual int32_t update_ball_copy_piece();
    // Every player piece onto its target in the zone shown; the goalkeeper onto (7, 15).
    virtual int32_t update_player_pieces();
    // The 32 rows from the team and the working copy, then the pieces.
    virtual int32_t update_player_buttons();
    // A snapshot of the working copy onto the undo stack, before it is changed.
    virtual int32_t push_undo_stack();
    virtual int32_t update_copy_button();
    virtual int32_t update_flip_button();
    virtual int32_t update_undo_button();
    virtual int32_t set_player_widget_color(t_widget& w, int32_t i);
    virtual int32_t set_player_flip_color(t_widget& w, int32_t i);

    int32_t copy_mode = 0;  // 1 while the copy ball aims a zone copy
    std::shared_ptr<t_team> team;
    int32_t selected_for_swap = -1;  // row picked first for a swap, -1 none
    int32_t selected_for_pair = -1;  // row picked first for a pairing, -1 none
    t_vec2d ball_zone;               // zone shown: x -2..2, y -3..3
    t_vec2d ball_copy_zone;          // destination of a zone copy
    plat::image_ptr img_pflags;      // flag sheet; none for a national team
    plat::image_ptr img_number;
    plat::image_ptr img_ball;
    plat::image_ptr img_copy_ball;
    plat::image_ptr img_stars;
    plat::image_ptr img_ucode10y;  // the 10-pixel font in yellow, for the skill letters
    std::shared_ptr<t_picture> w_tactics_board;
    std::shared_ptr<t_ball_piece> w_ball;
    std::shared_ptr<t_ball_piece> w_ball_copy;
    std::array<std::shared_ptr<t_player_piece>, 11> w_player;
    std::array<std::shared_ptr<t_face_button>, rows> w_face;
    std::array<std::shared_ptr<t_button>, rows> w_number;
    std::array<std::shared_ptr<t_button>, rows> w_name;
    std::array<std::shared_ptr<t_flag_button>, rows> w_nat_flag;
    std::array<std::shared_ptr<t_button>, rows> w_nat_code;
    std::array<std::shared_ptr<t_button>, rows> w_type;
    std::array<std::array<std::shared_ptr<t_button>, 3>, rows> w_skill;
    std::array<std::shared_ptr<t_picture>, rows> w_stars;
    std::shared_ptr<t_button> w_copy, w_flip, w_undo;

private:
    // The line-up place (index of team.players) that row r shows under the working copy's formation.
    int32_t place_of_row(int32_t r) const;
    // The pair partner of outfield place k: itself when unpaired.
    int32_t partner(int32_t k) const;
    // Zone m becomes the mirror image of zone z, every place taking its partner's mirrored target.
    void mirror_zone(int32_t z, int32_t m);
};
