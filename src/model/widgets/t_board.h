// The formation board: a small pitch showing a team's starters by name at their places, or both
// teams of a coming match as numbered pieces, one team in each half. It never takes the selection.
#pragma once

#include <memory>

#include "core/widgets/t_widget.h"

class t_team;

class t_board : public t_widget {
public:
    // Loads the board, piece and digit sheets; the board picture's size becomes the widget's.
    t_board();

    void render() override;
    virtual void set_compare_tactics(int32_t on);
    virtual void set_view_opponent(int32_t on);
    virtual void set_teams(std::shared_ptr<t_team> a, std::shared_ptr<t_team> b);

    int32_t view_opponent = 0;    // 1: the name view shows team_b, goalkeeper at the top
    int32_t compare_tactics = 0;  // 1: both teams as pieces (only while view_opponent is 0)
    plat::image_ptr img_pieces;   // 20 x 14 cells: column 0 bottom team, 1 top; row 0 goalkeeper
    plat::image_ptr img_num;      // digits 0 to 9 in 8 x 10 cells
    std::shared_ptr<t_team> team_a;
    std::shared_ptr<t_team> team_b;

private:
    void draw_names();
    void draw_pieces();
    void draw_number(int32_t n, int32_t px, int32_t py);
};
