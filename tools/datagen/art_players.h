// The player art built in memory: rendered cells, poses, the hair sheets and the hair table.
#pragma once

#include <string>
#include <vector>

#include "art_figure.h"
#include "art_png.h"

namespace match_art {

struct placed_pose {
    pose p;
    int facing = 0;
};

struct player_art {
    std::vector<cell_render> outfield_cells, keeper_cells;  // [row * 8 + column]
    std::vector<placed_pose> outfield_poses, keeper_poses;
    std::vector<indexed_picture> hair_sheets;  // in the order of hair_code_list()
    std::vector<int> hair_map;                 // 1280 ints: row 0-19, column 0-15, 4 values
    v3 hair_q[8][10];                          // head centre in each hair cell
    std::vector<std::string> misfits;          // cells whose pose reaches the cell's edge
};

player_art build_player_art();
indexed_picture outfield_sheet(const player_art& art, int style);
indexed_picture keeper_sheet(const player_art& art);
const char* const* style_word_list();  // 21 words
const int* hair_code_list();           // 42 codes

}  // namespace match_art
