// The whole program in the headless runner: from the start-up notice to the game options, a
// changed option and QUIT TO OS, which ends the program with "quit" and exit status 0 and
// leaves the option in the settings file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
}  // namespace

TEST(RunnerRoad, NoticeMainMenuGameOptionsAndQuitToOs) {
    const fs::path dir = fs::temp_directory_path() / ("tovu_menus_road_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* f : {"data", "images", "language", "keycodes", "tactics", "music", "sfx", "COPYING"})
        if (fs::exists(fs::path(TOVU_BUILD_DIR) / f))
            fs::copy(fs::path(TOVU_BUILD_DIR) / f, dir / f, fs::copy_options::recursive);

    // Frame numbers are frames shown: the notice has faded in by 40; the main menu has faded in
    // by about 105; GAME OPTIONS is the fifth button; MOUSE the fifth row; QUIT TO OS under the rows.
    std::string script = "40 char 120\n";
    int f = 110;
    auto tap = [&](int key) {
        script += std::to_string(f) + " key_down " + std::to_string(key) + "\n";
        script += std::to_string(f + 1) + " key_up " + std::to_string(key) + "\n";
        f += 3;
    };
    for (int i = 0; i < 4; ++i) tap(40);
    tap(188);
    f += 5;
    for (int i = 0; i < 4; ++i) tap(40);
    tap(188);  // mouse off
    for (int i = 0; i < 3; ++i) tap(40);
    tap(188);  // QUIT TO OS
    std::ofstream(dir / "road.txt") << script;

    const std::string cmd = std::string(TOVU_BUILD_DIR) + "/tovu_runner --data " + dir.string() +
                            " --frames 400 --script " + (dir / "road.txt").string() + " > " +
                            (dir / "out.txt").string() + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(read_all(dir / "out.txt").find("quit\n"), std::string::npos);
    const std::string ini = read_all(dir / "tovu_vevudu.ini");
    ASSERT_EQ(ini.size(), 112u);
    EXPECT_EQ(ini[52], 0);  // mouse_enabled
    EXPECT_EQ(ini[0], 77);
    fs::remove_all(dir);
}
