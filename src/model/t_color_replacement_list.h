// An ordered list of colour replacements (template colour, wanted colour) applied to the
// palette of an indexed picture while it is loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One replacement; colours are packed 0xRRGGBB. Only the low three bytes of rgb_new are ever
// written, so a caller may pass it with an alpha of 255 in the top byte.
struct t_rgb_pair {
    int32_t rgb_old = 0;  // the template colour to find
    int32_t rgb_new = 0;  // the colour to put in its place
};

class t_color_replacement_list {
public:
    // Appends the pair at the end; duplicates are kept and the later one wins where both match.
    int32_t add(int32_t rgb_old, int32_t rgb_new);

    void clear() { pairs_.clear(); }
    size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }
    const t_rgb_pair& operator[](size_t i) const { return pairs_[i]; }
    std::vector<t_rgb_pair>::const_iterator begin() const { return pairs_.begin(); }
    std::vector<t_rgb_pair>::const_iterator end() const { return pairs_.end(); }

private:
    std::vector<t_rgb_pair> pairs_;  // in the order added
};
