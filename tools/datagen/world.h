// The fictional football world: team files of clubs, national teams and custom teams, and the
// pictures they need (kit pictures, standard and club emblems, national flags, menu faces).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world_art.h"

namespace world {

// One fictional nation, as the team table and the flags table must list it.
struct nation_entry {
    std::string code;       // nationality and country code, three capitals
    int confederation = 0;  // 0 UEFA, 1 CONCACAF, 2 CONMEBOL, 3 CAF, 4 AFC, 5 OFC
    std::string name;       // Latin-1, capitals
    std::string club_key;   // team-file key of its clubs, empty when it has no league
};

// The nations in table order; empty when the table cannot be read.
std::vector<nation_entry> world_nations(const std::string& tables_dir);

// Key of the national-team file of a confederation 0..5: "nta" .. "ntf".
std::string national_key(int confederation);

// Writes every file of the world below out_dir (data/ and images/); false, with a message on
// standard error, when a table cannot be read or a file cannot be written.
// The pictures drawn are appended to kept, when given, as (name, ARGB canvas).
bool generate_world(const std::string& out_dir, const std::string& tables_dir,
                    std::vector<std::pair<std::string, canvas>>* kept = nullptr);

}  // namespace world
