// The game program itself, started as a user starts it: where no window can open it says so and
// stops; with a window it quits cleanly, and a display lost under it ends it without the sound
// thread reading what the way out has freed (the sanitized build reports any such read, and any
// leak, on standard error).
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/virtual_display.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

// The game started with these variables of the environment set (an empty value unsets one), its
// standard output and error going to one file.
class game_process {
public:
    explicit game_process(const std::vector<std::pair<std::string, std::string>>& env) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        log_ = fs::temp_directory_path() / ("tovu_main_" + std::to_string(::getpid()) + "_" + info->name() + ".log");
        const std::string program = std::string(TOVU_BUILD_DIR) + "/tovu_vevudu";
        pid_ = fork();
        if (pid_ == 0) {
            for (const auto& [name, value] : env) {
                if (value.empty())
                    unsetenv(name.c_str());
                else
                    setenv(name.c_str(), value.c_str(), 1);
            }
            const int fd = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    game_process(const game_process&) = delete;
    game_process& operator=(const game_process&) = delete;
    ~game_process() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        fs::remove(log_);
    }

    // The wait status once the program has ended, or nothing after the time given.
    std::optional<int> wait_end(std::chrono::seconds limit) {
        for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return status;
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    // True once the program's sound thread runs (the menu music plays), within the time given.
    bool wait_for_sound(std::chrono::seconds limit) {
        for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            std::error_code ec;
            for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/task", ec)) {
                std::ifstream comm(task.path() / "comm");
                std::string name;
                if (std::getline(comm, name) && name.rfind("SDLAudio", 0) == 0) return true;
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    void signal(int s) { kill(pid_, s); }

    std::string output() const {
        std::ifstream in(log_);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

private:
    pid_t pid_ = 0;
    fs::path log_;
};

struct no_display_case {
    const char* display;  // "" unset
    const char* says;
};

TEST(GameProgram, WithoutADisplayItSaysSoAndStops) {
    const no_display_case cases[] = {
        {"", "no display is set"},
        // A display number no server can have.
        {":64999", "no X server answers on display \":64999\""},
    };
    for (const auto& c : cases) {
        game_process game({{"DISPLAY", c.display}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
        const std::optional<int> status = game.wait_end(60s);
        ASSERT_TRUE(status.has_value()) << "still running without a display: " << c.display;
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << c.display << ": " << game.output();
        EXPECT_THAT(game.output(), HasSubstr("Cannot open a window: "));
        EXPECT_THAT(game.output(), HasSubstr(c.says));
    }
}

class GameOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (server.name().empty()) GTEST_SKIP() << "no Xvfb on this machine";
    }
    std::vector<std::pair<std::string, std::string>> env() const {
        return {{"DISPLAY", server.name()},
                {"WAYLAND_DISPLAY", ""},
                {"SDL_VIDEODRIVER", ""},
                {"SDL_AUDIODRIVER", "dummy"},
                {"ASAN_OPTIONS", "detect_leaks=1"}};
    }
    // Starts the game on the server, lets its menu music play, then ends it by way_out; the wait
    // status once it has ended, its output in output.
    std::optional<int> music_then(const std::function<void(game_process&)>& way_out, std::string& output) {
        game_process game(env());
        if (!game.wait_for_sound(120s)) {
            output = game.output();
            ADD_FAILURE() << "no music: " << output;
            return std::nullopt;
        }
        std::this_thread::sleep_for(500ms);
        way_out(game);
        const std::optional<int> status = game.wait_end(120s);
        output = game.output();
        return status;
    }
    test_display::virtual_display server;
};

// A quit request (here the terminal's interrupt, which SDL turns into one) ends the game with
// status 0, with nothing for the leak check to report.
TEST_F(GameOnDisplay, AQuitRequestEndsWithStatusZero) {
    std::string output;
    const std::optional<int> status = music_then([](game_process& game) { game.signal(SIGINT); }, output);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << output;
    EXPECT_THAT(output, Not(HasSubstr("Sanitizer")));
}

// The X server goes away while the menu music plays (a desktop session ends, an ssh connection
// with X forwarding drops): the X library ends the program, and the sound thread still mixing
// must not read the channels the way out destroys.
TEST_F(GameOnDisplay, ALostDisplayEndsTheGameWhileTheMusicPlays) {
    std::string output;
    const std::optional<int> status = music_then([this](game_process&) { server.stop(SIGKILL); }, output);
    ASSERT_TRUE(status.has_value()) << "the game runs on without its display";
    EXPECT_TRUE(WIFEXITED(*status)) << output;
    EXPECT_THAT(output, Not(HasSubstr("Sanitizer")));
}

}  // namespace
