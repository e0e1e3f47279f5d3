// Program entry: the game on the SDL2 back end. It reads no arguments; its data folders lie
// beside the program, so the working directory becomes the program's folder first.
#include <filesystem>
#include <system_error>

#include "core/t_game.h"
#include "platform/backend.h"

namespace {
void enter_program_folder(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    if (!ec && exe.has_parent_path()) std::filesystem::current_path(exe.parent_path(), ec);
}
}  // namespace

int main(int, char** argv) {
    enter_program_folder(argv[0]);
    plat::init_sdl();
    int status = run_game();
    plat::shutdown();
    return status;
}
