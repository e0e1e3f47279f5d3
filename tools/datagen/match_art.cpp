// Entry point of the match art.
#include "match_art.h"

#include "art_common.h"
#include "gen.h"

// Pictures left from an earlier call are cleared first; &= does not short-circuit, so every
// generator runs even after one fails, and the result is false if any of them failed.
bool generate_match_art(const std::string& out_dir) {
    match_art::shown_pictures().clear();
    bool ok = match_art::generate_pitch(out_dir);
    ok &= match_art::generate_player_art(out_dir);
    ok &= match_art::generate_stadium_art(out_dir);
    ok &= match_art::generate_panels(out_dir);
    return ok;
}

namespace match_art {
std::vector<std::pair<std::string, rgba_picture>>& shown_pictures() {
    static std::vector<std::pair<std::string, rgba_picture>> list;
    return list;
}
// A palette colour equal to mask becomes the fully transparent 0, and every other colour gets
// alpha 255 ORed in.
void show(const std::string& name, const indexed_picture& pic, uint32_t mask) {
    rgba_picture out(pic.w, pic.h);
    for (size_t i = 0; i < pic.idx.size(); ++i) {
        const uint32_t c = pic.palette[pic.idx[i]];
        out.px[i] = c == mask ? 0 : 0xFF000000u | c;
    }
    shown_pictures().emplace_back(name, out);
}
void show(const std::string& name, const rgba_picture& pic) { shown_pictures().emplace_back(name, pic); }
}  // namespace match_art

namespace gen {
// Each collected picture is handed to the contact sheet as a canvas, and then the shared list is
// emptied.
void gen_match_art(context& ctx) {
    if (!generate_match_art(ctx.out.string())) ctx.error("the match art could not be written");
    for (auto& [name, pic] : match_art::shown_pictures()) {
        canvas c(pic.w, pic.h);
        c.px = pic.px;
        ctx.keep(name, c);
    }
    match_art::shown_pictures().clear();
}
}  // namespace gen
