// Folders the game expects even while empty: the user's tactics, the menu music and the
// sound effects (filled by their own generators).
#include "gen.h"

namespace gen {

void gen_folders(context& ctx) {
    for (const char* dir : {"tactics", "music", "sfx", "data", "images", "language", "keycodes"})
        std::filesystem::create_directories(ctx.out / dir);
}

}  // namespace gen
