// Headless match: plays whole matches between two computer sides on the game's own loop and
// virtual clock, without a window or a picture, and prints the final score, the scorers and the
// match state checksum. With --soak it plays many matches in a row with varied teams and
// conditions and checks that none stalls or puts a player or the ball at a place that is not a
// number.
//
// Usage: tovu_match [--data DIR] [--home TEAM] [--away TEAM] [--seed N] [--length L]
//                   [--pitch P] [--weather W[:I]] [--time T] [--resolution WxH] [--replays]
//                   [--checksums N] [--soak COUNT [--any-length]]
//   --data DIR        the folder holding data/, images/, ... (default: the tool's own folder)
//   --home, --away    KEY:PLACE (the PLACE-th team of data/team_KEY.qzt, 0 the first) or
//                     KEY#NUMBER (the team with that number); default eng:0 and eng:1
//   --seed N          the random generator's seed (default 1)
//   --length L        0, 1, 2, 3: matches of 3, 5, 7 or 10 minutes (default 0)
//   --pitch P         frozen, muddy, wet, soft, normal, dry, hard, snowed, white or random
//   --weather W[:I]   wind, rain, snow, fog or random, I the intensity 0 to 2 (default wind:0)
//   --time T          day, night or random (default day)
//   --resolution WxH  one of the match display sizes (default 800x600)
//   --replays         automatic replays of goals on
//   --checksums N     also prints the checksum every N match frames
//   --soak COUNT      COUNT matches in a row, each with other teams, pitch, weather, time,
//                     length and display size drawn from the seed; each line also counts the
//                     shots of both sides, the saves that stopped play, corners, goal kicks
//                     and throw-ins
//   --any-length      the soak draws every match length equally often (else mostly 3 minutes)
// Exit status: 0 every match played to its end, 1 a match stalled or lost a position, 2 bad
// arguments or teams, or no game data in the folder.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/t_game_action_queue.h"
#include "game/headless_match.h"
#include "model/lib_data.h"
#include "platform/backend.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

const std::vector<std::string> pitch_words = {"frozen", "muddy", "wet",    "soft",  "normal",
                                              "dry",    "hard",  "snowed", "white", "random"};
const std::vector<std::string> weather_words = {"wind", "rain", "snow", "fog", "random"};
const std::vector<std::string> time_words = {"day", "night", "random"};
const std::vector<std::pair<int, int>> sizes = {{640, 400},  {640, 480},   {800, 600},   {1024, 768},
                                                {1280, 960}, {1280, 1024}, {1600, 1200}, {1680, 1050}};

struct options {
    std::string data_dir;
    t_headless_match match;
    int32_t soak = 0;
    bool any_length = false;
};

[[noreturn]] void usage_error(const std::string& msg) {
    std::fprintf(stderr, "tovu_match: %s\n", msg.c_str());
    std::exit(2);
}

int32_t word_index(const std::vector<std::string>& words, const std::string& w, const std::string& what) {
    auto it = std::find(words.begin(), words.end(), w);
    if (it == words.end()) usage_error("unknown " + what + " " + w);
    return static_cast<int32_t>(it - words.begin());
}

int32_t number(const std::string& s, int32_t lo, int32_t hi, const std::string& what) {
    try {
        size_t used = 0;
        const long v = std::stol(s, &used);
        if (used == s.size() && v >= lo && v <= hi) return static_cast<int32_t>(v);
    } catch (...) {
    }
    usage_error(what + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi));
}

options parse_args(int argc, char** argv) {
    options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--data") {
            o.data_dir = value();
        } else if (arg == "--home") {
            o.match.home = value();
        } else if (arg == "--away") {
            o.match.away = value();
        } else if (arg == "--seed") {
            o.match.seed = number(value(), 0, 2147483647, "--seed");
        } else if (arg == "--length") {
            o.match.length = number(value(), 0, 3, "--length");
        } else if (arg == "--pitch") {
            o.match.pitch = word_index(pitch_words, value(), "pitch");
        } else if (arg == "--weather") {
            const std::string v = value();
            const size_t colon = v.find(':');
            o.match.weather_effect = word_index(weather_words, v.substr(0, colon), "weather");
            o.match.weather_intensity =
                colon == std::string::npos ? 0 : number(v.substr(colon + 1), 0, 2, "the weather's intensity");
        } else if (arg == "--time") {
            o.match.time = word_index(time_words, value(), "time");
        } else if (arg == "--resolution") {
            const std::string v = value();
            int32_t k = -1;
            for (size_t s = 0; s < sizes.size(); ++s)
                if (v == std::to_string(sizes[s].first) + "x" + std::to_string(sizes[s].second))
                    k = static_cast<int32_t>(s);
            if (k < 0) usage_error("--resolution must be one of the match display sizes, e.g. 800x600");
            o.match.resolution = k;
        } else if (arg == "--replays") {
            o.match.auto_replay = 1;
        } else if (arg == "--checksums") {
            o.match.checksum_every = number(value(), 1, 1000000, "--checksums");
        } else if (arg == "--any-length") {
            o.any_length = true;
        } else if (arg == "--soak") {
            o.soak = number(value(), 1, 100000, "--soak");
        } else {
            usage_error("unknown argument " + arg);
        }
    }
    return o;
}

void print_result(const t_headless_match& m, const t_headless_result& r, bool every_checksum) {
    std::printf("%s %d - %d %s\n", r.home_name.c_str(), r.goals[0], r.goals[1], r.away_name.c_str());
    for (const std::string& s : r.scorers) std::printf("  %s\n", s.c_str());
    if (every_checksum)
        for (size_t k = 0; k < r.checksums.size(); ++k)
            std::printf("  frame %zu checksum %016" PRIx64 "\n", (k + 1) * static_cast<size_t>(m.checksum_every),
                        r.checksums[k]);
    std::printf("checksum %016" PRIx64 "\n", r.checksum);
}

// The k-th soak match: teams, pitch, weather, time, length and display size from a small
// generator of its own, so the game's generator is left to the matches.
t_headless_match soak_match(const t_headless_match& base, int32_t k, const std::vector<std::string>& teams,
                            bool any_length) {
    uint64_t x =
        static_cast<uint64_t>(base.seed) * 6364136223846793005ULL + static_cast<uint64_t>(k) * 1442695040888963407ULL;
    auto next = [&](int32_t n) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int32_t>((x >> 33) % static_cast<uint64_t>(n));
    };
    t_headless_match m = base;
    const int32_t h = next(static_cast<int32_t>(teams.size()));
    int32_t a = next(static_cast<int32_t>(teams.size()) - 1);
    if (a >= h) ++a;
    m.home = teams[static_cast<size_t>(h)];
    m.away = teams[static_cast<size_t>(a)];
    m.seed = next(1 << 30);
    m.pitch = next(10);
    m.weather_effect = next(5);
    m.weather_intensity = next(3);
    m.time = next(3);
    // Mostly the shortest matches, so a long soak keeps to its time; now and then a longer one.
    const int32_t l = next(8);
    m.length = any_length ? l % 4 : (l < 5 ? 0 : l - 4);
    m.resolution = next(8);
    m.auto_replay = next(2);
    return m;
}

// The first teams of every generated team file, for the soak.
std::vector<std::string> soak_teams() {
    std::vector<std::string> out;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator("data"))
        if (e.path().extension() == ".qzt" && e.path().stem().string().rfind("team_", 0) == 0)
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const std::string key = f.stem().string().substr(5);
        const auto entries = scan_team_file(plat::utf8_to_u16(key));
        for (size_t k = 0; k < entries.size() && k < 4; ++k) out.push_back(key + ":" + std::to_string(k));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    options o = parse_args(argc, argv);
    if (o.data_dir.empty()) {
        std::error_code ec;
        o.data_dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
    }
    if (chdir(o.data_dir.c_str()) != 0) usage_error("cannot change to " + o.data_dir);
    // Without the generated folders the game would stop at its first language file with a number.
    std::string missing;
    for (const char* folder : {"data", "images", "language", "keycodes", "tactics", "music", "sfx"})
        if (!std::filesystem::is_directory(folder)) missing += std::string(missing.empty() ? "" : ", ") + folder + "/";
    if (!missing.empty())
        usage_error("no game data in " + o.data_dir + ": " + missing +
                    " missing (the build's tovu_data target generates them beside the tool)");
    plat::init_headless();
    game_action_queue = std::make_shared<t_game_action_queue>();
    auto g = std::make_shared<t_headless_game>();
    game = g;
    g->draw_menus = false;

    int status = 0;
    if (o.soak == 0) {
        const t_headless_result r = play_headless_match(*g, o.match);
        if (!r.error.empty()) usage_error(r.error);
        print_result(o.match, r, o.match.checksum_every != t_headless_match().checksum_every);
        if (r.road.stalled != 0) {
            std::printf("stalled in mode %d\n", r.road.stalled);
            status = 1;
        }
        if (!r.road.finite) {
            std::printf("a position was not a number\n");
            status = 1;
        }
    } else {
        const std::vector<std::string> teams = soak_teams();
        if (teams.size() < 2) usage_error("the soak needs two teams in data/");
        const auto start = std::chrono::steady_clock::now();
        int64_t goals = 0, match_minutes = 0;
        for (int32_t k = 0; k < o.soak; ++k) {
            const t_headless_match m = soak_match(o.match, k, teams, o.any_length);
            const t_headless_result r = play_headless_match(*g, m);
            if (!r.error.empty()) usage_error(r.error);
            goals += r.goals[0] + r.goals[1];
            match_minutes += match_length[static_cast<size_t>(m.length)];
            std::printf(
                "%d: %s %d - %d %s | %s %s %s:%d %s, %d min, %dx%d%s | shots %d-%d, saves %d, corners %d, "
                "goal kicks %d, throw-ins %d | checksum %016" PRIx64 "%s%s\n",
                k + 1, r.home_name.c_str(), r.goals[0], r.goals[1], r.away_name.c_str(), m.home.c_str(),
                pitch_words[static_cast<size_t>(m.pitch)].c_str(),
                weather_words[static_cast<size_t>(m.weather_effect)].c_str(), m.weather_intensity,
                time_words[static_cast<size_t>(m.time)].c_str(), match_length[static_cast<size_t>(m.length)],
                sizes[static_cast<size_t>(m.resolution)].first, sizes[static_cast<size_t>(m.resolution)].second,
                m.auto_replay ? ", replays" : "", r.shots[0], r.shots[1], r.saves, r.corners, r.goal_kicks, r.throw_ins,
                r.checksum, r.road.stalled ? " STALLED" : "", r.road.finite ? "" : " NOT A NUMBER");
            std::fflush(stdout);
            if (r.road.stalled != 0 || !r.road.finite) status = 1;
        }
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("soak: %d matches, %" PRId64 " goals (%.2f a match), %" PRId64 " minutes of play, %.1f s\n", o.soak,
                    goals, static_cast<double>(goals) / o.soak, match_minutes, secs);
    }
    g.reset();
    game.reset();
    plat::shutdown();
    return status;
}
