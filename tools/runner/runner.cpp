// Headless runner: runs frames on the headless back end (virtual time, no window, no sound
// device) with scripted input, and writes PNG screenshots of chosen frames.
//
// Usage: tovu_runner [--data DIR] [--frames N] [--script FILE] [--shot N:PATH]... [--joysticks N]
//   --data DIR      the folder holding data/, images/, ... (default: the runner's own folder, where
//                   the build puts the generated data beside the game)
//   --frames N      frames to run (default 1); the run also ends when the script quits
//   --script FILE   timed input events, one a line, '#' starts a comment:
//                     FRAME key_down CODE | key_up CODE      (Windows virtual-key codes)
//                     FRAME char CODE                        (a typed 16-bit character)
//                     FRAME mouse_move X Y | mouse_down B | mouse_up B   (1 left, 2 right, 3 middle)
//                     FRAME joy_axis PORT AXIS VALUE         (axis 0 x, 1 y; value -1..1)
//                     FRAME joy_down PORT BUTTON | joy_up PORT BUTTON
//                     FRAME quit | focus_lost
//                     FRAME chmod OCTAL PATH                 (a file's or folder's permissions, PATH
//                                                             from the data folder: a folder made
//                                                             read-only or writable again mid-run)
//                   FRAME is the number of frames shown before the event arrives (0: at once).
//   --shot N:PATH   after frame N (1 is the first) is shown, write it to PATH as PNG; repeatable
//   --joysticks N   joysticks the pretend machine has (default 0)
// Exit status: 0 done, 1 a screenshot could not be written, 2 bad arguments or script.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/t_game.h"
#include "core/t_game_action_queue.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/timing.h"
#include "platform/video.h"

namespace {

// A change of permissions made between two frames.
struct mode_change {
    int frame = 0;
    mode_t mode = 0;
    std::string path;
};
std::vector<mode_change> mode_changes;

struct runner_options {
    std::string data_dir;
    int frames = 1;
    std::string script;
    std::map<int, std::vector<std::string>> shots;  // frame -> paths
    int joysticks = 0;
};

[[noreturn]] void usage_error(const std::string& msg) {
    std::fprintf(stderr, "tovu_runner: %s\n", msg.c_str());
    std::exit(2);
}

bool parse_int(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

runner_options parse_args(int argc, char** argv) {
    runner_options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--data") {
            opt.data_dir = value();
        } else if (arg == "--frames") {
            if (!parse_int(value(), opt.frames) || opt.frames < 0) usage_error("--frames needs a count");
        } else if (arg == "--script") {
            opt.script = value();
        } else if (arg == "--joysticks") {
            if (!parse_int(value(), opt.joysticks) || opt.joysticks < 0) usage_error("--joysticks needs a count");
        } else if (arg == "--shot") {
            const std::string v = value();
            const size_t colon = v.find(':');
            int frame = 0;
            if (colon == std::string::npos || !parse_int(v.substr(0, colon), frame) || frame < 1 ||
                colon + 1 == v.size())
                usage_error("--shot needs FRAME:PATH");
            opt.shots[frame].push_back(v.substr(colon + 1));
        } else {
            usage_error("unknown argument " + arg);
        }
    }
    return opt;
}

// Reads the script and schedules its events on the headless back end.
void load_script(const std::string& path) {
    std::ifstream in(path);
    if (!in) usage_error("cannot read script " + path);
    using plat::headless::event;
    static const std::map<std::string, std::pair<plat::headless::event_kind, int>> kinds = {
        {"key_down", {plat::headless::EV_KEY_DOWN, 1}},
        {"key_up", {plat::headless::EV_KEY_UP, 1}},
        {"char", {plat::headless::EV_CHAR, 1}},
        {"mouse_move", {plat::headless::EV_MOUSE_MOVE, 2}},
        {"mouse_down", {plat::headless::EV_MOUSE_DOWN, 1}},
        {"mouse_up", {plat::headless::EV_MOUSE_UP, 1}},
        {"joy_axis", {plat::headless::EV_JOY_AXIS, 3}},
        {"joy_down", {plat::headless::EV_JOY_DOWN, 2}},
        {"joy_up", {plat::headless::EV_JOY_UP, 2}},
        {"quit", {plat::headless::EV_QUIT, 0}},
        {"focus_lost", {plat::headless::EV_FOCUS_LOST, 0}},
    };
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        auto bad = [&](const std::string& why) { usage_error(path + " line " + std::to_string(n) + ": " + why); };
        event e;
        if (!parse_int(w[0], e.frame) || e.frame < 0) bad("a frame number first");
        if (w.size() < 2) bad("an event after the frame");
        if (w[1] == "chmod") {
            if (w.size() != 4) bad("chmod takes a mode and a path");
            mode_change c;
            c.frame = e.frame;
            try {
                size_t used = 0;
                c.mode = static_cast<mode_t>(std::stoul(w[2], &used, 8));
                if (used != w[2].size()) bad("an octal mode after chmod");
            } catch (...) {
                bad("an octal mode after chmod");
            }
            c.path = w[3];
            mode_changes.push_back(c);
            continue;
        }
        auto k = kinds.find(w[1]);
        if (k == kinds.end()) bad("unknown event " + w[1]);
        e.kind = k->second.first;
        const int args = k->second.second;
        if (int(w.size()) != 2 + args) bad(w[1] + " takes " + std::to_string(args) + " numbers");
        if (e.kind == plat::headless::EV_JOY_AXIS) {
            float v = 0;
            try {
                size_t used = 0;
                v = std::stof(w[4], &used);
                if (used != w[4].size()) bad("a number for the axis value");
            } catch (...) {
                bad("a number for the axis value");
            }
            if (!parse_int(w[2], e.a) || !parse_int(w[3], e.b)) bad("numbers for port and axis");
            e.value = v;
        } else {
            if (args >= 1 && !parse_int(w[2], e.a)) bad("a number after " + w[1]);
            if (args >= 2 && !parse_int(w[3], e.b)) bad("numbers after " + w[1]);
        }
        plat::headless::schedule(e);
    }
}

// Writes the screenshots asked for the frame just shown; false when one cannot be written.
bool take_shots(const runner_options& opt) {
    auto it = opt.shots.find(plat::present_count());
    if (it == opt.shots.end()) return true;
    bool ok = true;
    for (const std::string& path : it->second) {
        if (!plat::save_frame_png(path)) {
            std::fprintf(stderr, "tovu_runner: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

// The game's own start-up and main loop, frame by frame: opt.frames frames at 40 a second on
// virtual time, ending early when the game ends (quit request, Left Alt + F1, mode 76).
bool run_frames(const runner_options& opt) {
    game = std::make_shared<t_game>();
    game_action_queue = std::make_shared<t_game_action_queue>();
    game_action_queue->push(1, 33);
    game_action_queue->push(2, 0);
    bool ok = true;
    for (int frame = 1; frame <= opt.frames; ++frame) {
        for (const mode_change& c : mode_changes)
            if (c.frame == plat::present_count() && ::chmod(c.path.c_str(), c.mode) != 0)
                std::fprintf(stderr, "tovu_runner: cannot change the mode of %s\n", c.path.c_str());
        bool go_on = game->run_frame();
        ok = take_shots(opt) && ok;
        if (!go_on) break;
    }
    plat::close_surface();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    runner_options opt = parse_args(argc, argv);
    // Paths given on the command line are taken from where the runner was started.
    auto absolute = [](std::string& p) {
        if (!p.empty()) p = std::filesystem::absolute(p).string();
    };
    absolute(opt.script);
    for (auto& [frame, paths] : opt.shots)
        for (std::string& p : paths) absolute(p);
    if (opt.data_dir.empty()) {
        std::error_code ec;
        opt.data_dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
    }
    if (chdir(opt.data_dir.c_str()) != 0) usage_error("cannot change to " + opt.data_dir);
    plat::headless_options hopt;
    hopt.joysticks = opt.joysticks;
    hopt.log_audio = false;  // nothing here reads it, and a long run would keep it all
    plat::init_headless(hopt);
    if (!opt.script.empty()) load_script(opt.script);
    const bool ok = run_frames(opt);
    for (const auto& [frame, paths] : opt.shots)
        if (frame > plat::present_count())
            std::fprintf(stderr, "tovu_runner: frame %d was never shown (the run ended at %d)\n", frame,
                         plat::present_count());
    plat::shutdown();
    return ok ? 0 : 1;
}
