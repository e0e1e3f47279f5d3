// The colour replacement list.
#include "model/t_color_replacement_list.h"

int32_t t_color_replacement_list::add(int32_t rgb_old, int32_t rgb_new) {
    pairs_.push_back(t_rgb_pair{rgb_old, rgb_new});
    return 0;
}
