// The headless runner as people use it: frames, a script, screenshots written as PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/image.h"

namespace {

const std::string runner = std::string(TOVU_BUILD_DIR) + "/tovu_runner";

int run(const std::string& args) {
    const int status = std::system((runner + " " + args + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Runner, WritesScreenshotsOfChosenFrames) {
    const std::string dir = ::testing::TempDir() + "tovu_runner_test";
    std::filesystem::create_directories(dir);
    const std::string a = dir + "/a.png", b = dir + "/b.png";
    std::filesystem::remove(a);
    std::filesystem::remove(b);
    ASSERT_EQ(run("--frames 5 --shot 2:" + a + " --shot 5:" + b), 0);
    auto first = plat::load_image(a, plat::IMG_PLAIN);
    auto last = plat::load_image(b, plat::IMG_PLAIN);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->width(), 1024);
    EXPECT_EQ(first->height(), 768);
    EXPECT_EQ(first->frame->read(64 + 56, 100), 0xFFFFFFFFu);  // the white colour bar
    EXPECT_NE(first->frame->pixels, last->frame->pixels);      // the card moves with the frames
    std::filesystem::remove_all(dir);
}

TEST(Runner, ScriptedQuitEndsTheRunAndBadInputIsRefused) {
    const std::string dir = ::testing::TempDir() + "tovu_runner_script";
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

}  // namespace
