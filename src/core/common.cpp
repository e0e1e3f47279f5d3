// The shared tables and globals, created once when the program starts.
#include "core/common.h"

std::array<std::shared_ptr<t_file>, 256> team_tab;
std::array<std::u16string, 256> nations;
std::array<int32_t, 4600> calendar{};
std::array<std::u16string, 256> flags_table;

int32_t debug = 0;
int32_t frame = 0;
int32_t oldframe = 0;
int32_t light = 0;
int32_t screen_w = 0;
int32_t screen_h = 0;
int32_t joysticks = 0;

int32_t ext2index(const std::u16string& key) {
    for (int32_t i = 1; i < 256; ++i)
        if (team_tab[i] && team_tab[i]->ext == key) return i;
    return 0;
}
