// Headless runner: drives the game loop on virtual time with scripted input.
#include "platform/backend.h"
#include "platform/system.h"

int main() {
    plat::init_headless();
    plat::shutdown();
    return 0;
}
