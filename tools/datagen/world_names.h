// Name pools of the fictional nations: players, coaches, cities, clubs and stadiums.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "world_art.h"

namespace world {

// One pool as read from tables/world/pools.txt; every text already in Latin-1 capitals.
struct name_pool {
    std::vector<std::string> first, sur_a, sur_b, city_a, city_b, words, club, stadium;
};

// Reads the pools; false with a message on standard error when the file is missing or holds a
// character the game's editors would not accept.
bool load_pools(const std::string& path, std::map<std::string, name_pool>& pools);

// UTF-8 to Latin-1; false when a character lies beyond Latin-1.
bool utf8_to_latin1(const std::string& in, std::string& out);

// True when every character is one the editors accept: A-Z, digits, blank, apostrophe, hyphen,
// full stop and the Latin-1 capitals 192..223.
bool editor_text(const std::string& latin1);

// Names of at most max characters (several tries, then a shorter fallback).
std::string first_name(rng& r, const name_pool& p, size_t max);
std::string surname(rng& r, const name_pool& p, size_t max);
std::string city_name(rng& r, const name_pool& p, size_t max);
// A club name from the pool's patterns around a city; empty when no pattern fits in max.
std::string club_name(rng& r, const name_pool& p, const std::string& city, size_t max);
std::string stadium_name(rng& r, const name_pool& p, const std::string& city, size_t max);

}  // namespace world
