// Program entry: the game on the SDL2 back end. Until the game loop is in place it shows the
// placeholder card in a 1024x768 window at 40 frames a second until the window is closed.
#include <memory>

#include "core/placeholder_card.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/timing.h"
#include "platform/video.h"

int main() {
    plat::init_sdl();
    plat::set_title("Tovu Vevudu");
    plat::open_surface(1024, 768);
    std::unique_ptr<plat::timer> tick = plat::create_timer(40);
    for (int frame = 1; !plat::app_terminate(); ++frame) {
        tick->wait();
        draw_placeholder_card(frame, nullptr);
        plat::present();
    }
    plat::print("quit");
    plat::shutdown();
    return 0;
}
