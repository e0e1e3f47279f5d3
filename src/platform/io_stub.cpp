// Stand-in input, clock and audio until the real ones land.
#include "platform/backend_parts.h"

namespace plat::detail {
void init_sdl_io() {}
void init_headless_io(const headless_options&) {}
void shutdown_io() {}
}  // namespace plat::detail
