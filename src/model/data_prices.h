// The price table: what a player's price index is worth and its star rating.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct t_price {
    std::u16string figure;  // the price as shown, for example "1.5M"
    int32_t stars = 0;      // rating 0..9 shown with the price
};

// Row i gives the figure and stars of price index i (0..49).
extern const std::array<t_price, 50> price;
