// Shared pieces of the match art: the template colours the game recolours, small noise helpers
// and the generator steps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "art_png.h"

namespace match_art {

// Kit template shades, light to dark: shirt 1, shirt 2, shorts, socks.
constexpr uint32_t SHIRT1[4] = {0xE20020, 0xBF001B, 0x9C0016, 0x790011};
constexpr uint32_t SHIRT2[4] = {0x01FFC6, 0x00C79B, 0x008B6C, 0x006A52};
constexpr uint32_t SHORTS[4] = {0xF6FF00, 0xCDD400, 0xA3A900, 0x7A7E00};
constexpr uint32_t SOCKS[4] = {0x0097EE, 0x0088D6, 0x0079BF, 0x006AA7};
constexpr uint32_t SKIN[3] = {0xFF6300, 0xB54200, 0x631800};
constexpr uint32_t HAIR[3] = {0x907130, 0x715930, 0x514030};
constexpr uint32_t PITCH_MASK = 0x00F700;
constexpr uint32_t SHADOW = 0x404040;
constexpr uint32_t OUTLINE = 0x141414;  // never pure black: black is the sheets' mask

inline uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
inline float noise01(int x, int y, uint32_t seed) {
    return float(hash32(uint32_t(x) * 73856093U ^ uint32_t(y) * 19349663U ^ hash32(seed)) & 0xFFFFFF) / 16777216.0f;
}

// Colour of palette entry INDEX of the palette file for PITCH_TYPE (0-8) and LIGHT (0 sunny,
// 1 cloudy, 2 night).
uint32_t pitch_palette_colour(int pitch_type, int light, int index);

// Pictures shown on the generator's contact sheet (mask colour made transparent).
std::vector<std::pair<std::string, rgba_picture>>& shown_pictures();
void show(const std::string& name, const indexed_picture& pic, uint32_t mask);
void show(const std::string& name, const rgba_picture& pic);

bool generate_pitch(const std::string& out);
bool generate_player_art(const std::string& out);
bool generate_stadium_art(const std::string& out);
bool generate_panels(const std::string& out);

}  // namespace match_art
