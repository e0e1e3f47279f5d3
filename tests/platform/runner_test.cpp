// The headless runner as people use it: the game's frames, a script, screenshots written as PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/image.h"

namespace {

const std::string runner = std::string(TOVU_BUILD_DIR) + "/tovu_runner";

// A folder of this test process alone: other builds on the machine run the same tests.
std::string temp_dir(const std::string& name) { return ::testing::TempDir() + name + "_" + std::to_string(::getpid()); }

int run(const std::string& args) {
    const int status = std::system((runner + " " + args + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Runner, WritesScreenshotsOfTheGamesFrames) {
    const std::string dir = temp_dir("tovu_runner_test");
    std::filesystem::create_directories(dir);
    const std::string a = dir + "/a.png", b = dir + "/b.png";
    std::filesystem::remove(a);
    std::filesystem::remove(b);
    ASSERT_EQ(run("--frames 40 --shot 2:" + a + " --shot 40:" + b), 0);
    auto first = plat::load_image(a, plat::IMG_PLAIN);
    auto last = plat::load_image(b, plat::IMG_PLAIN);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->width(), 1024);
    EXPECT_EQ(first->height(), 768);
    // The start-up notice is black until the fade in, which ends in frame 33.
    EXPECT_EQ(first->frame->read(512, 100), 0xFF000000u);
    // Then the notice's first line, the game's name, shows at the centre of its row.
    int lit = 0;
    for (int x = 460; x < 564; ++x)
        for (int y = 264; y < 280; ++y) lit += last->frame->read(x, y) != 0xFF000000u;
    EXPECT_GT(lit, 20);
    std::filesystem::remove_all(dir);
}

TEST(Runner, LeftAltWithF1EndsTheGameWithQuit) {
    const std::string dir = temp_dir("tovu_runner_quit");
    std::filesystem::create_directories(dir);
    const std::string script = dir + "/s.txt", out = dir + "/out.txt";
    std::ofstream(script) << "5 key_down 164\n6 key_down 112\n";
    EXPECT_EQ(std::system((runner + " --frames 100 --script " + script + " > " + out).c_str()), 0);
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The last line, after any warning of the music folder.
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ(text.substr(text.size() - 5), "quit\n");
    EXPECT_EQ(text.find("quit"), text.size() - 5);
    std::filesystem::remove_all(dir);
}

TEST(Runner, ScriptedQuitEndsTheRunAndBadInputIsRefused) {
    const std::string dir = temp_dir("tovu_runner_script");
    std::filesystem::create_directories(dir);
    const std::string script = dir + "/s.txt", shot = dir + "/late.png";
    std::ofstream(script) << "# press Enter, then close the window\n0 key_down 13\n1 key_up 13\n"
                             "2 joy_axis 0 1 -0.5\n2 char 65\n3 quit\n";
    std::filesystem::remove(shot);
    EXPECT_EQ(run("--frames 10 --script " + script + " --shot 6:" + shot), 0);
    EXPECT_FALSE(std::filesystem::exists(shot));  // the run ended at the quit request

    std::ofstream(script) << "0 key_down\n";
    EXPECT_EQ(run("--frames 1 --script " + script), 2);
    std::ofstream(script) << "0 teleport 3\n";
    EXPECT_EQ(run("--frames 1 --script " + script), 2);
    EXPECT_EQ(run("--frames x"), 2);
    EXPECT_EQ(run("--shot 0:x.png"), 2);
    EXPECT_EQ(run("--data " + dir + "/missing"), 2);
    EXPECT_EQ(run("--frames 1 --shot 1:" + dir + "/no/such/folder/x.png"), 1);
    std::filesystem::remove_all(dir);
}

TEST(Runner, ScriptChangesPermissionsBetweenFrames) {
    namespace fs = std::filesystem;
    const std::string dir = temp_dir("tovu_runner_chmod");
    fs::create_directories(dir + "/folder");
    const std::string script = dir + "/s.txt";
    std::ofstream(script) << "2 chmod 555 " << dir << "/folder\n4 chmod 750 " << dir << "/folder\n";
    ASSERT_EQ(run("--frames 3 --script " + script), 0);  // the run ends before the second change
    EXPECT_EQ(fs::status(dir + "/folder").permissions() & fs::perms::all, fs::perms(0555));
    ASSERT_EQ(run("--frames 5 --script " + script), 0);
    EXPECT_EQ(fs::status(dir + "/folder").permissions() & fs::perms::all, fs::perms(0750));
    for (const char* bad : {"0 chmod 644\n", "0 chmod 9z9 x\n"}) {
        std::ofstream(script) << bad;
        EXPECT_EQ(run("--frames 1 --script " + script), 2) << bad;
    }
    fs::remove_all(dir);
}

}  // namespace
