// Program entry: the game on the SDL2 back end.
#include "platform/backend.h"
#include "platform/system.h"

int main() {
    plat::init_sdl();
    plat::print("Tovu Vevudu");
    plat::shutdown();
    return 0;
}
