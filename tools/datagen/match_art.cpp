// Entry point of the match art.
#include "match_art.h"

#include "art_common.h"

bool generate_match_art(const std::string& out_dir) {
    bool ok = match_art::generate_pitch(out_dir);
    ok &= match_art::generate_player_art(out_dir);
    ok &= match_art::generate_stadium_art(out_dir);
    ok &= match_art::generate_panels(out_dir);
    return ok;
}
