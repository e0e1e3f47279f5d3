// The fixed table of kit style words.
#include "model/data_kit_styles.h"

const std::array<const char*, KIT_STYLES> kit_style_word = {
    "plain",         "col_sleeves", "vertical",     "horizontal", "check",         "vert_halves", "strip",
    "spice",         "armband",     "large_strips", "diagonal",   "band",          "line",        "two_stripes",
    "double_stripe", "big_check",   "big_v",        "cross",      "diagonal_half", "vert_strip",  "side_lines",
};

std::string style_word(int32_t style) {
    // The range is checked before indexing, so 21 or -1 give the empty string. style_word(2) gives
    // "vertical", copied into a std::string.
    if (style < 0 || style >= KIT_STYLES) return {};
    return kit_style_word[static_cast<size_t>(style)];
}
