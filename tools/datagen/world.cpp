// The fictional football world: nations, their club leagues, national teams and custom teams,
// written as team files in the game's fixed-column layout, and the pictures the teams need.
#include "world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "editable_files.h"
#include "gen.h"
#include "world_art.h"
#include "world_emblems.h"
#include "world_names.h"

namespace fs = std::filesystem;

namespace world {

namespace {

// Roles as the team file stores them.
enum role { G = 0, RB = 1, LB = 2, D = 3, RW = 4, LW = 5, M = 6, A = 7 };

// Indexed by confederation 0..5. A national team's file stores this code as its country,
// national_key lower-cases it into the file key, and it seeds that confederation's random draws.
constexpr const char* CONFED_CODE[6] = {"UEF", "CNC", "CNM", "CAF", "AFC", "OFC"};
// Folder names under images/flags/ for the national emblems, in the same confederation order as
// CONFED_CODE.
constexpr const char* CONFED_WORD[6] = {"uefa", "concacaf", "conmebol", "caf", "afc", "ofc"};

// A nation as nations.txt gives it. The entry e is what world_nations hands out; pool must name a
// pool loaded from pools.txt, or generate_world stops before making any team.
struct nation {
    nation_entry e;
    std::string pool;
    std::vector<int> divisions;  // teams per club division, premier first
};

// One squad member as write_section prints it: nr is the shirt number, pt the role, hair a
// HAIR_CODE value, hc and sk the hair and skin colour indexes.
struct player {
    int nr = 0;
    std::string name, surname, nat;
    // hair, hc and sk are always overwritten by pick_looks. For outfield players price is set by
    // make_skills; for keepers make_team sets it directly.
    int pt = 0, hair = 101, hc = 0, sk = 0, price = 0;
    int skill[7] = {0, 0, 0, 0, 0, 0, 0};  // pa, sh, he, ta, bc, sp, fi: level + 8 for a star
};

// style indexes the 21 kit pictures and STYLE_WORD; the four colours are kit colour indexes.
struct kit {
    int style = 0, shirt1 = 0, shirt2 = 0, shorts = 0, socks = 0;
};

// division is 1 for the first league and for national and custom teams, and 0 for the clubs
// outside the leagues.
struct team {
    int number = 0;
    std::string country, name, coach, city, stadium;
    int tactics = 0, division = 1;
    std::vector<kit> kits;
    std::vector<player> players;
};

// How strong a group of teams is: outfield levels and goalkeeper prices.
struct tier {
    double level_lo, level_hi;  // mean outfield level of the weakest and the strongest team
    int keeper_lo, keeper_hi;   // goalkeeper price range
    int max_stars;              // stars for the best players of the strongest teams
    int own_percent;            // players of the team's own nationality
};

// With mean = level_lo + (level_hi - level_lo) * strength, a premier club at strength 0.5 gets a
// mean outfield level of 3.6 + 1.1 * 0.5 = 4.15.
constexpr tier PREMIER = {3.6, 4.7, 24, 45, 2, 82};
constexpr tier SECOND = {2.9, 4.0, 18, 36, 1, 90};
constexpr tier THIRD = {2.1, 3.2, 14, 28, 0, 94};
constexpr tier NATIONAL = {3.6, 4.8, 28, 45, 2, 100};
constexpr tier CUSTOM = {2.6, 5.2, 14, 45, 2, 70};

// Tasteful shirt colour pairs (kit colour indexes).
constexpr int PAIRS[][2] = {{4, 1},  {1, 4},   {5, 1},   {1, 5},   {2, 1},   {1, 2},   {9, 2},  {9, 8},
                            {8, 1},  {8, 9},   {15, 1},  {1, 15},  {16, 20}, {20, 15}, {7, 1},  {1, 7},
                            {10, 1}, {10, 20}, {3, 2},   {2, 3},   {12, 1},  {12, 9},  {14, 1}, {14, 20},
                            {6, 7},  {6, 20},  {13, 1},  {18, 15}, {2, 20},  {4, 2},   {5, 9},  {11, 2},
                            {21, 4}, {0, 15},  {22, 14}, {17, 2},  {19, 2},  {20, 2},  {1, 16}, {16, 1}};
// Five rows of eight pairs, so 40.
constexpr int PAIR_COUNT = sizeof(PAIRS) / sizeof(PAIRS[0]);

// Decides contrast: the away kit must differ in lightness from the home kit, and a missing second
// colour falls back on index 2 for a light shirt and 1 otherwise.
bool light_colour(int c) {
    return c == 0 || c == 1 || c == 7 || c == 9 || c == 11 || c == 18 || c == 19 || c == 20 || c == 22;
}

// --- tables -------------------------------------------------------------------------------------

std::vector<std::string> fields(const std::string& line) {
    // Starts with one empty field, so a line without '|' gives one field, "a||b" gives three with
    // an empty middle, and a trailing '|' adds an empty last field.
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '|')
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

// Each line holds six '|' fields: a 3-character code, confederation, name, pool, club key or "-",
// and comma-separated division sizes. Stops at the first line that does not fit. out then keeps
// the nations read so far, but the call still returns false.
bool load_nations(const std::string& path, std::vector<nation>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tovu_datagen: cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // Accepts CR LF files by dropping the CR that getline leaves behind.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = fields(line);
        nation x;
        // The name must convert to Latin-1 and pass editor_text. The 16 limit is counted on the
        // Latin-1 bytes.
        bool ok = f.size() == 6 && f[0].size() == 3 && utf8_to_latin1(f[2], x.e.name) && editor_text(x.e.name) &&
                  x.e.name.size() <= 16;
        if (ok) {
            x.e.code = f[0];
            x.e.confederation = std::stoi(f[1]);
            x.pool = f[3];
            x.e.club_key = f[4] == "-" ? "" : f[4];
            // "16,12" gives divisions {16, 12}; an empty field gives none.
            size_t pos = 0;
            while (pos < f[5].size()) {
                size_t end = f[5].find(',', pos);
                if (end == std::string::npos) end = f[5].size();
                x.divisions.push_back(std::stoi(f[5].substr(pos, end - pos)));
                pos = end + 1;
            }
            // A club key and a division list must come together: "-" with an empty list, or a key
            // with at least one division.
            ok = x.e.confederation >= 0 && x.e.confederation <= 5 && x.e.club_key.empty() == x.divisions.empty();
        }
        if (!ok) {
            std::fprintf(stderr, "tovu_datagen: %s line %d is not understood\n", path.c_str(), n);
            return false;
        }
        out.push_back(std::move(x));
    }
    // A file with only blank or '#' lines also counts as a failure.
    return !out.empty();
}

// --- teams --------------------------------------------------------------------------------------

struct world_data {
    std::vector<nation> nations;
    std::map<std::string, name_pool> pools;
    // Linear search by the 3-character code; nullptr when no nation has it.
    const nation* by_code(const std::string& code) const {
        for (const nation& n : nations)
            if (n.e.code == code) return &n;
        return nullptr;
    }
};

// A nationality for a player of a team from home: mostly home, else a neighbour, sometimes
// from anywhere.
const nation& pick_nationality(rng& r, const world_data& w, const nation& home, int own_percent) {
    // own_percent comes from the tier, so national teams (100) and premier clubs (82) draw their
    // own nation at different rates.
    if (r.chance(own_percent)) return home;
    std::vector<const nation*> near, all;
    for (const nation& n : w.nations) {
        if (&n == &home) continue;
        all.push_back(&n);
        if (n.e.confederation == home.e.confederation) near.push_back(&n);
    }
    // Takes a nation of the same confederation with a 65 chance when there is one; otherwise any
    // nation but home.
    return r.chance(65) && !near.empty() ? *r.pick(near) : *r.pick(all);
}

// Skin and hair colour fitting a name pool.
void pick_looks(rng& r, const std::string& pool, player& p) {
    // Skin and hair colour lists per pool name. A pool not listed here falls back on any skin 0..6
    // and any hair colour 0..8.
    static const std::map<std::string, std::vector<int>> skins = {
        {"nordic", {0, 2, 2, 3, 6, 0, 2}}, {"germanic", {0, 2, 3, 6, 0, 4}}, {"slavic", {0, 2, 3, 6, 2}},
        {"anglo", {0, 2, 6, 1, 3, 5}},     {"romance", {0, 3, 4, 6, 2, 5}},  {"hispanic", {3, 4, 5, 0, 6, 1}},
        {"lusophone", {1, 5, 4, 3, 0, 6}}, {"bantu", {1, 1, 1, 5, 4}},       {"arabic", {4, 5, 3, 0, 6}},
        {"persian", {4, 3, 0, 5, 6}},      {"eastern", {3, 3, 5, 2}},        {"malay", {5, 4, 3, 5}},
        {"polynesian", {5, 4, 1, 5}},
    };
    static const std::map<std::string, std::vector<int>> hairs = {
        {"nordic", {4, 4, 8, 1, 3, 2, 0}}, {"germanic", {1, 2, 4, 0, 3, 5}}, {"slavic", {0, 1, 2, 4, 5}},
        {"anglo", {2, 3, 1, 0, 4, 5}},     {"romance", {0, 0, 2, 5, 1}},     {"hispanic", {0, 0, 2, 5}},
        {"lusophone", {0, 0, 2, 4}},       {"bantu", {0, 0, 0, 5}},          {"arabic", {0, 0, 2, 5}},
        {"persian", {0, 0, 2, 5}},         {"eastern", {0, 0, 5, 3}},        {"malay", {0, 0, 2}},
        {"polynesian", {0, 0, 2}},
    };
    auto s = skins.find(pool);
    auto h = hairs.find(pool);
    p.sk = s == skins.end() ? r.range(0, 6) : r.pick(s->second);
    p.hc = h == hairs.end() ? r.range(0, 8) : r.pick(h->second);
    // Both overrides come after the pool's draw; dyed is checked last, so it wins when both hit.
    if (r.chance(4)) p.hc = 6;  // grey
    if (r.chance(2)) p.hc = 7;  // dyed
    // The hair style is drawn from HAIR_CODE index 0..41, whatever the pool.
    p.hair = HAIR_CODE[static_cast<size_t>(r.range(0, 41))];
}

// Role offsets of the seven skills (pa, sh, he, ta, bc, sp, fi).
const int* role_profile(int pt) {
    static const int back[7] = {0, -1, 0, 1, 0, 1, -2};
    static const int centre[7] = {-1, -2, 1, 2, -1, 0, -2};
    static const int wing[7] = {1, 0, -1, -1, 1, 2, 0};
    static const int mid[7] = {2, 0, -1, 1, 1, 0, -1};
    static const int attack[7] = {-1, 1, 1, -2, 0, 1, 2};
    switch (pt) {
        case RB:
        case LB:
            return back;
        case D:
            return centre;
        case RW:
        case LW:
            return wing;
        case M:
            return mid;
        default:
            return attack;
    }
}

// Each skill is round(mean + 0.8 * offset + noise of -1.0..1.0 in tenths), clamped to 0..7. A
// wing's passing at mean 4.35 with noise 0.3 gives 4.35 + 0.8 + 0.3 = 5.45, so level 5. The price
// is 0..49.
void make_skills(rng& r, player& p, double mean) {
    const int* prof = role_profile(p.pt);
    int sum = 0;
    for (int s = 0; s < 7; ++s) {
        double v = mean + prof[s] * 0.8 + (r.range(-10, 10) / 10.0);
        int level = std::clamp(static_cast<int>(std::lround(v)), 0, 7);
        p.skill[s] = level;
        sum += level;
    }
    p.price = sum;  // the editor's recomputation: the sum of the seven levels
}

// One team to make. strength sets the skill mean and keeper price inside the tier, number and
// division go straight into the file, and an empty forced_name lets make_team invent a club name.
struct team_plan {
    const nation* home;
    const tier* t;
    double strength;  // 0 weakest .. 1 strongest
    int number;
    int division;
    std::string country;      // the team file's country code
    std::string forced_name;  // national teams
};

// Every draw comes from r, which is shared by the whole file. Changing the number or order of
// draws here changes every later team in the same file.
team make_team(rng& r, const world_data& w, const team_plan& plan, std::set<std::string>& names_used) {
    const nation& home = *plan.home;
    const name_pool& pool = w.pools.at(home.pool);
    team t;
    t.number = plan.number;
    t.country = plan.country;
    t.division = plan.division;
    // Tactics 0 with a 55 chance, else 1..11.
    t.tactics = r.chance(55) ? 0 : r.range(1, 11);
    t.city = city_name(r, pool, 15);
    if (!plan.forced_name.empty()) {
        t.name = plan.forced_name;
    } else {
        // Up to 50 tries for a club name not yet in names_used, with a new city after each miss.
        // If all fail, the name becomes the city's first 12 characters and the number, e.g.
        // "Northbay 7".
        for (int tries = 0; tries < 50; ++tries) {
            std::string n = club_name(r, pool, t.city, 16);
            if (!n.empty() && !names_used.count(n)) {
                t.name = n;
                break;
            }
            t.city = city_name(r, pool, 15);
        }
        if (t.name.empty()) t.name = t.city.substr(0, 12) + " " + std::to_string(plan.number);
    }
    // names_used is one set per written file, so names are unique only within a file. Forced
    // national names go in too.
    names_used.insert(t.name);
    t.stadium = stadium_name(r, pool, t.city, 15);
    const std::string coach_surname = surname(r, pool, 11);  // drawn before the first name
    t.coach = first_name(r, pool, 10) + " " + coach_surname;

    // Kits: a home pair, then away and third kits in other colours.
    int kit_count = r.chance(50) ? 3 : (r.chance(60) ? 4 : 5);
    // First shirt colours of the kits made so far. A pair whose first colour is already used
    // counts as a clash.
    std::vector<int> used_first;
    for (int k = 0; k < kit_count; ++k) {
        kit x;
        x.style = r.range(0, 20);
        int pair = 0;
        // Up to 60 draws. If every draw clashes, the last pair drawn is kept anyway.
        for (int tries = 0; tries < 60; ++tries) {
            pair = r.range(0, PAIR_COUNT - 1);
            int c1 = PAIRS[pair][0];
            bool clash = std::find(used_first.begin(), used_first.end(), c1) != used_first.end();
            // The away kit stands out against the home kit: light against dark.
            if (k == 1 && light_colour(c1) == light_colour(used_first[0])) clash = true;
            if (!clash) break;
        }
        x.shirt1 = PAIRS[pair][0];
        x.shirt2 = PAIRS[pair][1];
        used_first.push_back(x.shirt1);
        int s = r.range(0, 9);
        // Of the ten values of s, 0..3 take the second shirt colour, 4..6 the first, and 7..9 take
        // 2 for a light shirt or 1 otherwise.
        x.shorts = s < 4 ? x.shirt2 : s < 7 ? x.shirt1 : (light_colour(x.shirt1) ? 2 : 1);
        int so = r.range(0, 5);
        // Socks take the first shirt colour for so 0..2, the shorts colour for 3..4, and the
        // second shirt colour for 5.
        x.socks = so < 3 ? x.shirt1 : so < 5 ? x.shorts : x.shirt2;
        t.kits.push_back(x);
    }

    // Squad: a 4-4-2 line-up (keeper, right back, two centre backs, left back, right wing, two
    // midfielders, left wing, two forwards), a second keeper first on the bench, then the rest.
    static const int starters[11] = {G, RB, D, D, LB, RW, M, M, LW, A, A};
    // Shirt numbers of the eleven starters, in starter order. They are reserved below so that no
    // bench player draws one.
    static const int numbers[11] = {1, 2, 4, 5, 3, 7, 6, 8, 11, 9, 10};
    static const int bench[3] = {D, M, A};
    static const int extra[14] = {D, M, A, RB, LW, M, D, RW, A, LB, M, D, A, M};
    // A squad has 18 to 22 players.
    const int size = r.range(18, 22);
    std::set<int> shirt_numbers(numbers, numbers + 11);
    const double mean = plan.t->level_lo + (plan.t->level_hi - plan.t->level_lo) * plan.strength;
    for (int i = 0; i < size; ++i) {
        player p;
        if (i < 11) {
            p.pt = starters[i];
            p.nr = numbers[i];
        } else {
            // The bench holds a defender, a midfielder and a forward before anyone else.
            p.pt = i == 11 ? G : i < 15 ? bench[i - 12] : extra[r.range(0, 13)];
            int nr;
            // Players 12 to 16 draw from 12..25, later ones from 12..40, redrawing until the
            // number is unused.
            do nr = r.range(12, i < 16 ? 25 : 40);
            while (shirt_numbers.count(nr));
            shirt_numbers.insert(nr);
            p.nr = nr;
        }
        // Each player's nationality, name and looks come from his own nation's pool. pools.at
        // cannot miss here, because generate_world checked every nation's pool first.
        const nation& nat = pick_nationality(r, w, home, plan.t->own_percent);
        const name_pool& np = w.pools.at(nat.pool);
        p.nat = nat.e.code;
        p.name = first_name(r, np, 14);
        p.surname = surname(r, np, 14);
        pick_looks(r, nat.pool, p);
        if (p.pt == G) {
            int lo = plan.t->keeper_lo, hi = plan.t->keeper_hi;
            // Premier at strength 0.5: 24 + int(21 * 0.5) = 34. The first keeper then gets 30..38;
            // the second gets 4..10 less. Both are clamped to 14..45.
            int centre = lo + static_cast<int>((hi - lo) * plan.strength);
            const int spread = r.range(-4, 4);
            const int below = i == 0 ? 0 : r.range(4, 10);  // the second keeper is cheaper
            const int price = centre + spread - below;
            p.price = std::clamp(price, 14, 45);
        } else {
            // Starters get +0.2 on the mean, players 12 to 16 get -0.3 and the rest -0.7. Player
            // 12 is always a keeper, so his value is never used.
            double quality = i < 11 ? 0.2 : (i < 16 ? -0.3 : -0.7);
            make_skills(r, p, mean + quality);
        }
        t.players.push_back(p);
    }
    // Stars for the best outfield players of the stronger teams, on their best skill.
    int stars = static_cast<int>(std::lround(plan.t->max_stars * plan.strength + r.range(-5, 5) / 10.0));
    stars = std::clamp(stars, 0, plan.t->max_stars);
    std::vector<size_t> order;
    for (size_t i = 0; i < t.players.size(); ++i)
        if (t.players[i].pt != G) order.push_back(i);
    // A stable sort keeps squad order among players of equal price, so the starters come first
    // among equals.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return t.players[a].price > t.players[b].price; });
    for (int s = 0; s < stars && s < static_cast<int>(order.size()); ++s) {
        player& p = t.players[order[static_cast<size_t>(s)]];
        int best = 0;
        for (int k = 1; k < 7; ++k)
            if (p.skill[k] > p.skill[best]) best = k;
        // Ties go to the lowest skill index. Adding 8 sets the bit that write_section prints as
        // '*'; price was summed earlier and is not redone.
        if (p.skill[best] >= 5) p.skill[best] += 8;  // the star does not count in the price
    }
    return t;
}

// A national team's first kit in its flag's colours: the flag's commonest colour (nearest kit
// colour) on the shirt, the next on its second colour, a third on the shorts; the other kits are
// kept clear of the new shirt colour. Equal shares go to the colour met first from the hoist.
void flag_kit(team& t, const canvas& flag) {
    // The flag's own colours by area (equal areas in order of first sight from the hoist); the
    // soft edges between two fields do not count.
    std::vector<std::pair<uint32_t, int>> exact;
    // Scans column by column from x = 0, so equal counts keep the order in which colours are first
    // met from the left edge. Pixels with alpha below 128 are skipped.
    for (int x = 0; x < flag.w; ++x)
        for (int y = 0; y < flag.h; ++y) {
            const uint32_t p = flag.get(x, y);
            if ((p >> 24) < 128) continue;
            auto it =
                std::find_if(exact.begin(), exact.end(), [&](const auto& e) { return e.first == (p & 0xFFFFFFu); });
            if (it == exact.end())
                exact.push_back({p & 0xFFFFFFu, 1});
            else
                ++it->second;
        }
    // total counts transparent pixels too, so the thresholds below are shares of the whole
    // picture.
    const int total = flag.w * flag.h;
    std::vector<std::pair<int, int>> count;  // kit colour, pixels
    // Stable, so equal areas stay in first-sight order.
    std::stable_sort(exact.begin(), exact.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // A colour lying between two larger ones is the blend along their border, however wide.
    auto blend_of_larger = [&](size_t i) {
        auto ch = [](uint32_t c, int s) { return double(c >> s & 255); };
        // Colour i is tested against every pair of earlier, larger-or-equal colours. It is
        // projected onto the line from a to b, the projection must fall between 5% and 95% of the
        // way, and it must lie within 12 of that point. Example: red (255,0,0), white
        // (255,255,255) and (255,128,128) give t ≈ 0.502 and an error near 0, so it counts as a
        // blend.
        for (size_t a = 0; a < i; ++a)
            for (size_t b = a + 1; b < i; ++b) {
                double num = 0, den = 0;
                for (int sft : {16, 8, 0}) {
                    const double d = ch(exact[b].first, sft) - ch(exact[a].first, sft);
                    num += (ch(exact[i].first, sft) - ch(exact[a].first, sft)) * d;
                    den += d * d;
                }
                const double tt = den > 0 ? num / den : 0;
                if (tt < 0.05 || tt > 0.95) continue;
                double err = 0;
                for (int sft : {16, 8, 0}) {
                    const double e = ch(exact[a].first, sft) +
                                     tt * (ch(exact[b].first, sft) - ch(exact[a].first, sft)) - ch(exact[i].first, sft);
                    err += e * e;
                }
                if (err < 12.0 * 12.0) return true;
            }
        return false;
    };
    for (size_t i = 0; i < exact.size(); ++i) {
        const auto [rgb, n] = exact[i];
        // Small details count only as a second colour (a one-colour flag with a small emblem).
        if (n * 100 < total * (count.size() < 2 ? 1 : 4) || blend_of_larger(i)) continue;
        const int r = int(rgb >> 16 & 255), g = int(rgb >> 8 & 255), b = int(rgb & 255);
        int best = 0;
        long best_d = -1;
        // Picks the kit colour nearest by 3·dR² + 4·dG² + 2·dB² against each KIT_COLOR entry's
        // first shade. Flag colours that land on the same kit colour add their pixels together.
        for (int k = 0; k < static_cast<int>(KIT_COLOR.size()); ++k) {
            const uint32_t c = KIT_COLOR[static_cast<size_t>(k)][0];
            const long dr = r - long(c >> 16 & 255), dg = g - long(c >> 8 & 255), db = b - long(c & 255);
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (best_d < 0 || d < best_d) best = k, best_d = d;
        }
        auto it = std::find_if(count.begin(), count.end(), [&](const auto& e) { return e.first == best; });
        if (it == count.end())
            count.push_back({best, n});
        else
            it->second += n;
    }
    // With no qualifying colour, or no kits, the randomly drawn kits stay as they are.
    if (count.empty() || t.kits.empty()) return;
    std::stable_sort(count.begin(), count.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    kit& home = t.kits[0];
    home.shirt1 = count[0].first;
    home.shirt2 = count.size() > 1 ? count[1].first : (light_colour(home.shirt1) ? 2 : 1);
    // The third colour reaches the shorts only with at least 10% of the area, e.g. 96 of 960
    // pixels; otherwise the shorts repeat the second colour.
    home.shorts = count.size() > 2 && count[2].second * 10 >= total ? count[2].first : home.shirt2;
    home.socks = home.shirt1;
    // Plain cuts that show both colours without a busy pattern, chosen by the flag's colours.
    static const int styles[6] = {0, 1, 11, 12, 16, 20};
    // Colours 4 and 1 give (28 + 3) % 6 = 1, so style 1.
    home.style = styles[static_cast<size_t>(home.shirt1 * 7 + home.shirt2 * 3) % 6];
    // Repairs only kits that clash with the new home shirt: the same first colour, or, for the
    // away kit, the same lightness.
    for (size_t k = 1; k < t.kits.size(); ++k) {
        kit& x = t.kits[k];
        const bool clash = x.shirt1 == home.shirt1 || (k == 1 && light_colour(x.shirt1) == light_colour(home.shirt1));
        if (!clash) continue;
        // The away kit becomes 15, or 2 when home's second colour is 15, behind a light home
        // shirt, and 1 behind a dark one. Later kits take home's second colour. The next line
        // catches the case where that repeats the home shirt.
        x.shirt1 = k == 1 ? (light_colour(home.shirt1) ? (home.shirt2 == 15 ? 2 : 15) : 1) : home.shirt2;
        if (x.shirt1 == home.shirt1) x.shirt1 = light_colour(home.shirt1) ? 2 : 1;
        // The second colour is home's first, unless the new shirt already is that colour.
        x.shirt2 = home.shirt1 == x.shirt1 ? home.shirt2 : home.shirt1;
        x.shorts = x.shirt1;
        x.socks = x.shirt1;
    }
}

// --- the team file ------------------------------------------------------------------------------

std::string padded(const std::string& s, size_t width) {
    // Cuts to width, then pads with spaces, so every column is exactly width characters: padded(7,
    // 3) gives "7  " and a 20-character name loses its last 6.
    std::string out = s.substr(0, width);
    out.resize(width, ' ');
    return out;
}
std::string padded(int v, size_t width) { return padded(std::to_string(v), width); }

// Every line ends in CR LF, including the empty ones.
void put(std::string& out, const std::string& line) {
    out += line;
    out += "\r\n";
}

// One section: its "#" line (team number in columns 11 to 13), then the lines the game's
// team-file writer makes, in the same layout.
void write_section(std::string& out, const team& t) {
    // Number 7 becomes "007" and 313 stays "313".
    char head[16];
    std::snprintf(head, sizeof head, "%03d", t.number);
    put(out, "#Team no. " + std::string(head));
    // The labels are ten characters wide, so every value starts in the same column.
    put(out, "Country  :" + t.country);
    put(out, "Name     :" + t.name);
    put(out, "Tactics  :" + std::to_string(t.tactics));
    put(out, "Division :" + std::to_string(t.division));
    put(out, "CoachName:" + t.coach);
    put(out, "CoachType:0");
    put(out, "City     :" + t.city);
    put(out, "Stadium  :" + t.stadium);
    put(out, "StadiumID:0");
    put(out, "");
    put(out, "KITS______Type___First__Second_Shorts_Socks");
    static const char* const labels[5] = {"Home      ", "Away      ", "Third     ", "Change1   ", "Change2   "};
    // Always five kit lines. Slots beyond the team's kits keep only their label.
    for (size_t i = 0; i < 5; ++i) {
        std::string line = labels[i];
        if (i < t.kits.size()) {
            const kit& k = t.kits[i];
            line += padded(k.style, 7) + padded(k.shirt1, 7) + padded(k.shirt2, 7) + padded(k.shorts, 7) +
                    padded(k.socks, 7);
        }
        put(out, line);
    }
    put(out, "Goalie1   0      0      0      0      0");
    put(out, "Goalie2   0      0      0      0      0");
    put(out, "");
    put(out,
        "PLAYERS___Number__Name__________Surname_______Nat___Role__HType_HCol__Skin__Price_PA__SH__HE__TA__BC__SP__"
        "FI");
    int ordinal = 0;
    for (const player& p : t.players) {
        ++ordinal;
        // Ordinals print as "01" to "99"; squads have at most 22 players.
        std::string line = (ordinal < 10 ? "0" : "") + std::to_string(ordinal) + ":       ";
        line += padded(p.nr, 8) + padded(p.name, 14) + padded(p.surname, 14) + padded(p.nat, 6);
        line += padded(p.pt, 6) + padded(p.hair, 6) + padded(p.hc, 6) + padded(p.sk, 6) + padded(p.price, 6);
        for (int s = 0; s < 7; ++s) {
            int v = p.pt == G ? 0 : p.skill[s];  // a keeper's skills are always written as 0
            // The low three bits give the level, and bit 8 adds the star: 13 is written "5*  ", 5
            // is written "5   ".
            line += std::to_string(v & 7) + ((v & 8) ? "*  " : "   ");
        }
        put(out, line);
    }
    put(out, "");
    put(out, "");
}

// Creates the picture's folders first. The error_code form keeps create_directories from throwing;
// only the write's result decides the return value.
bool write_png(const fs::path& path, const canvas& c) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (!write_png_rgba(path.string(), c)) {
        std::fprintf(stderr, "tovu_datagen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

// Sections go out in the order of teams, each through write_section, then as one team_<key>.qzt.
bool write_team_file(const fs::path& out_dir, const std::string& key, const std::vector<team>& teams) {
    std::string bytes;
    for (const team& t : teams) write_section(bytes, t);
    // The team and player editors save into these files: a rebuild keeps what they saved.
    return gen::write_editable(out_dir / "data", "team_" + key + ".qzt", bytes);
}

// --- pictures -------------------------------------------------------------------------------------

std::string three_digits(int n) {
    // Keeps the last three digits, zero-padded: 1 gives "001" and 1313 gives "313".
    char b[8];
    std::snprintf(b, sizeof b, "%03d", n % 1000);
    return b;
}

// Lower-cases ASCII letters only; other bytes stay.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A national team's emblem: its country's small flag at twice the size, framed dark, with a
// transparent margin so the top-left pixel is background.
canvas flag_emblem(const canvas& small) {
    // A 16×11 flag gives 36×26: a one-pixel transparent rim (alpha 0), a one-pixel dark frame,
    // then the flag doubled pixel by pixel and made opaque.
    canvas c(small.w * 2 + 4, small.h * 2 + 4, 0x00FF3399);
    c.fill_rect(1, 1, small.w * 2 + 2, small.h * 2 + 2, 0xFF1A1A1A);
    for (int y = 0; y < small.h * 2; ++y)
        for (int x = 0; x < small.w * 2; ++x) c.set(x + 2, y + 2, opaque(small.get(x / 2, y / 2)));
    return c;
}

struct contact_item {
    canvas pic;
    std::string label;
};

// Lays pictures out in rows, each with its label under it, on a grey sheet.
canvas contact_sheet(const std::vector<std::pair<std::string, std::vector<contact_item>>>& sections, int width) {
    // Two passes: first place every picture and find the total height, then draw on a sheet of
    // exactly that height. placed points into sections, which must outlive the drawing.
    int y = 8;
    struct placed {
        const canvas* pic;
        std::string label;
        int x, y;
    };
    std::vector<placed> items;
    std::vector<std::pair<std::string, int>> titles;
    for (const auto& [title, list] : sections) {
        // A title's text sits 14 pixels below the running y, and its pictures start 22 below.
        titles.emplace_back(title, y + 14);
        y += 22;
        int x = 8, row_h = 0;
        for (const contact_item& it : list) {
            // A cell is as wide as its picture or its label (the label counted up to 120), plus 8.
            // A row wraps when the next cell would pass width - 8, and the next row starts 16
            // below the tallest picture so far.
            int cell_w = std::max(it.pic.w, std::min(120, text_width(it.label, 9, false))) + 8;
            if (x + cell_w > width - 8) {
                x = 8;
                y += row_h + 16;
                row_h = 0;
            }
            items.push_back({&it.pic, it.label, x, y});
            x += cell_w;
            row_h = std::max(row_h, it.pic.h);
        }
        y += row_h + 22;
    }
    canvas sheet(width, y, 0xFF5E6A6E);
    for (const auto& [title, ty] : titles) draw_text(sheet, 8, ty, title, 13, 0xFFFFFF, true);
    for (const placed& p : items) {
        sheet.blit(*p.pic, p.x, p.y);
        draw_text(sheet, p.x, p.y + p.pic->h + 11, p.label, 9, 0xF0F0F0, false);
    }
    return sheet;
}

// Nearest-neighbour enlargement: each source pixel becomes an f×f block.
canvas scaled(const canvas& c, int f) {
    canvas out(c.w * f, c.h * f, 0);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.set(x, y, c.get(x / f, y / f));
    return out;
}

// Only pixels that exactly match a template shade are replaced. For each pixel the hair shade k,
// then the skin shade k, is tried for k = 0..2, and the first match wins. Hair code 201 keeps its
// third hair shade.
void recolour_face(canvas& c, int hair_code, int hc, int sk) {
    for (uint32_t& p : c.px) {
        for (int k = 0; k < 3; ++k) {
            if (p == opaque(HAIR_TEMPLATE[k]) && !(hair_code == 201 && k == 2)) {
                p = opaque(HAIR_COLOR[hc][k]);
                break;
            }
            if (p == opaque(SKIN_TEMPLATE[k])) {
                p = opaque(SKIN_COLOR[sk][k]);
                break;
            }
        }
    }
}

}  // namespace

// Confederation 0 gives "uef", hence the file team_uef.qzt.
std::string national_key(int confederation) { return lower(CONFED_CODE[confederation]); }

// Returns an empty list when nations.txt cannot be read or parsed.
std::vector<nation_entry> world_nations(const std::string& tables_dir) {
    std::vector<nation> ns;
    std::vector<nation_entry> out;
    if (!load_nations(tables_dir + "/world/nations.txt", ns)) return out;
    for (const nation& n : ns) out.push_back(n.e);
    return out;
}

// Writes the team files, then the pictures, and stops at the first failure, leaving whatever was
// already written. Flag kits and flag emblems are read from images/flags/small, which must already
// exist under out_dir for national teams to get them.
bool generate_world(const std::string& out_dir_text, const std::string& tables_dir,
                    std::vector<std::pair<std::string, canvas>>* kept) {
    const fs::path out_dir(out_dir_text);
    world_data w;
    if (!load_nations(tables_dir + "/world/nations.txt", w.nations)) return false;
    if (!load_pools(tables_dir + "/world/pools.txt", w.pools)) return false;
    for (const nation& n : w.nations)
        if (!w.pools.count(n.pool)) {
            std::fprintf(stderr, "tovu_datagen: nation %s uses the unknown pool %s\n", n.e.code.c_str(),
                         n.pool.c_str());
            return false;
        }

    std::vector<std::pair<std::string, std::vector<team>>> files;

    // Club leagues: numbers run from 1 through the divisions, the premier division first.
    for (const nation& n : w.nations) {
        if (n.e.club_key.empty()) continue;
        // Each country has its own generator, seeded from its code, so its clubs do not depend on
        // other countries' draws.
        rng r(hash_text("clubs " + n.e.code));
        std::set<std::string> names;
        std::vector<team> teams;
        int number = 1;
        for (size_t d = 0; d < n.divisions.size(); ++d) {
            const tier* t = d == 0 ? &PREMIER : d == 1 ? &SECOND : &THIRD;
            const int count = n.divisions[d];
            for (int i = 0; i < count; ++i) {
                // Strength falls evenly from 1 for the first team to 0 for the last: five teams
                // get 1, 0.75, 0.5, 0.25, 0. A division of one team gets 0.5.
                double strength = count > 1 ? 1.0 - static_cast<double>(i) / (count - 1) : 0.5;
                team_plan plan{&n, t, strength, number++, static_cast<int>(d) + 1, n.e.code, ""};
                teams.push_back(make_team(r, w, plan, names));
            }
        }
        // A few clubs outside the leagues in one country, listed as "NO LEAGUE".
        if (n.e.code == "FIJ")
            for (int i = 0; i < 4; ++i) {
                // Four extra clubs in division 0 with strengths 0.3, 0.4, 0.5 and 0.6, numbered
                // after the last league club.
                team_plan plan{&n, &THIRD, 0.3 + 0.1 * i, number++, 0, n.e.code, ""};
                teams.push_back(make_team(r, w, plan, names));
            }
        files.emplace_back(n.e.club_key, std::move(teams));
    }

    // National teams: one file per confederation, numbered 1.. within it, division 1.
    for (int c = 0; c < 6; ++c) {
        rng r(hash_text(std::string("nationals ") + CONFED_CODE[c]));
        std::set<std::string> names;
        std::vector<team> teams;
        int number = 1;
        for (const nation& n : w.nations) {
            if (n.e.confederation != c) continue;
            // Strength 0.25..1.00 in hundredths, drawn from the confederation's generator.
            double strength = 0.25 + (r.range(0, 75) / 100.0);
            team_plan plan{&n, &NATIONAL, strength, number++, 1, CONFED_CODE[c], n.e.name};
            teams.push_back(make_team(r, w, plan, names));
            canvas flag;
            // Only when the small flag can be read does the home kit take the flag's colours;
            // otherwise the random kits stay.
            if (read_png_rgba((out_dir / "images" / "flags" / "small" / (lower(n.e.code) + ".png")).string(), flag))
                flag_kit(teams.back(), flag);
        }
        files.emplace_back(national_key(c), std::move(teams));
    }

    // Custom teams: 64 clubs of every nation in division 1, numbered 300 to 363, enough for a
    // cup of six rounds; 313 is the tactics editor's team, 338 and 317 the test match's.
    {
        rng r(hash_text("custom teams"));
        std::set<std::string> names;
        std::vector<team> teams;
        for (int i = 0; i < 64; ++i) {
            // Nations are taken at a stride of 7 through the list, wrapping around: team 303 uses
            // nation 21 mod the nation count.
            const nation& n = w.nations[static_cast<size_t>(i * 7) % w.nations.size()];
            double strength = r.range(0, 100) / 100.0;
            team_plan plan{&n, &CUSTOM, strength, 300 + i, 1, n.e.code, ""};
            teams.push_back(make_team(r, w, plan, names));
        }
        files.emplace_back("cus", std::move(teams));
    }

    for (const auto& [key, teams] : files)
        if (!write_team_file(out_dir, key, teams)) return false;

    // Kit pictures and standard emblems in the template shades.
    std::vector<canvas> kits, emblems;
    // One kit picture and one standard emblem for each of the 21 styles, kept for the caller and
    // written out.
    for (int s = 0; s < 21; ++s) {
        kits.push_back(draw_kit_picture(s));
        emblems.push_back(draw_std_emblem(s));
        if (kept) {
            kept->emplace_back(std::string("kit/") + STYLE_WORD[s] + ".png", kits.back());
            kept->emplace_back(std::string("logos/std/") + STYLE_WORD[s] + ".png", emblems.back());
        }
        if (!write_png(out_dir / "images" / "kit" / (std::string(STYLE_WORD[s]) + ".png"), kits.back())) return false;
        if (!write_png(out_dir / "images" / "logos" / "std" / (std::string(STYLE_WORD[s]) + ".png"), emblems.back()))
            return false;
    }
    // Menu faces.
    std::vector<canvas> faces;
    for (int code : HAIR_CODE) {
        faces.push_back(draw_face(code));
        if (kept) kept->emplace_back("player/menu/" + std::to_string(code) + ".png", faces.back());
        if (!write_png(out_dir / "images" / "player" / "menu" / (std::to_string(code) + ".png"), faces.back()))
            return false;
    }
    // Club emblems for the first clubs of a few countries and for the tactics editor's team.
    std::vector<contact_item> club_items;
    // A club emblem in the home kit's style and first two colours, written as
    // logos/<country>/<NNN>.png and added to the contact sheet.
    auto emblem_for = [&](const team& t, int shape, const std::string& initials) -> bool {
        const kit& home = t.kits[0];
        club_emblem e{shape, home.style, home.shirt1, home.shirt2, initials};
        canvas c = draw_club_emblem(e);
        std::string name = three_digits(t.number) + ".png";
        club_items.push_back({c, lower(t.country) + "/" + name});
        if (kept) kept->emplace_back("logos/" + lower(t.country) + "/" + name, c);
        return write_png(out_dir / "images" / "logos" / lower(t.country) / name, c);
    };
    // The first letter of each word, up to three: "Alpha Beta" gives "AB". A one-word name adds
    // its second character: "Rovers" gives "Ro".
    auto initials_of = [](const std::string& name) {
        std::string out;
        bool start = true;
        for (char ch : name) {
            if (ch == ' ')
                start = true;
            else if (start && out.size() < 3) {
                out.push_back(ch);
                start = false;
            }
        }
        if (out.size() == 1 && name.size() > 1) out.push_back(name[1]);
        return out;
    };
    for (const auto& [key, teams] : files) {
        // Emblems for the first three clubs of "ita", two of "bra" and "jpn", one of "nga" and
        // "nzl", and none elsewhere.
        int want = key == "ita" ? 3 : (key == "bra" || key == "jpn") ? 2 : (key == "nga" || key == "nzl") ? 1 : 0;
        for (int i = 0; i < want; ++i)
            if (!emblem_for(teams[static_cast<size_t>(i)], i % 2, initials_of(teams[static_cast<size_t>(i)].name)))
                return false;
        if (key == "cus")
            for (const team& t : teams)
                if (t.number == 313 && !emblem_for(t, 1, initials_of(t.name))) return false;
    }
    // National teams show their country's flag, taken from the small flags written with the
    // flags table; without one the game falls back on the standard emblem.
    std::vector<contact_item> flag_items;
    // number counts every nation of the confederation, even one skipped for a missing flag, so
    // emblem NNN matches national team NNN.
    for (int c = 0; c < 6; ++c) {
        int number = 1;
        for (const nation& n : w.nations) {
            if (n.e.confederation != c) continue;
            std::string name = three_digits(number++) + ".png";
            canvas small;
            if (!read_png_rgba((out_dir / "images" / "flags" / "small" / (lower(n.e.code) + ".png")).string(), small))
                continue;
            canvas f = flag_emblem(small);
            flag_items.push_back({f, std::string(CONFED_WORD[c]) + "/" + name});
            if (!write_png(out_dir / "images" / "flags" / CONFED_WORD[c] / name, f)) return false;
        }
    }

    // The contact sheet: every picture in its template shades, then recoloured for a few teams.
    std::vector<std::pair<std::string, std::vector<contact_item>>> sections;
    {
        std::vector<contact_item> v;
        for (int s = 0; s < 21; ++s) v.push_back({kits[static_cast<size_t>(s)], std::string("kit/") + STYLE_WORD[s]});
        sections.emplace_back("Kit pictures (template shades)", std::move(v));
        std::vector<contact_item> e;
        for (int s = 0; s < 21; ++s) e.push_back({emblems[static_cast<size_t>(s)], STYLE_WORD[s]});
        sections.emplace_back("Standard emblems logos/std (template shades)", std::move(e));
    }
    for (const char* key : {"ita", "arg", "nga", "cus"}) {
        for (const auto& [k, teams] : files) {
            if (k != key) continue;
            // Index 13 of the custom file is team 313.
            const team& t = teams[key == std::string("cus") ? 13 : 0];
            std::vector<contact_item> v;
            for (const kit& x : t.kits) {
                canvas c = kits[static_cast<size_t>(x.style)];
                recolour_kit(c, x.shirt1, x.shirt2, x.shorts, x.socks);
                v.push_back({c, std::string(STYLE_WORD[x.style])});
            }
            canvas e = emblems[static_cast<size_t>(t.kits[0].style)];
            const kit& h = t.kits[0];
            recolour_kit(e, h.shirt1, h.shirt2, h.shorts, h.socks);
            v.push_back({e, "std emblem, home"});
            sections.emplace_back(std::string(key) + " " + three_digits(t.number) + " " + t.name + ": kits",
                                  std::move(v));
        }
    }
    {
        std::vector<contact_item> e;
        // A fixed seed, so the recoloured emblems come out the same on every run.
        rng r(7);
        for (int s = 0; s < 21; ++s) {
            canvas c = emblems[static_cast<size_t>(s)];
            int p = r.range(0, PAIR_COUNT - 1);
            const int socks = r.range(0, 22);  // drawn before the shorts
            const int shorts = r.range(0, 22);
            recolour_kit(c, PAIRS[p][0], PAIRS[p][1], shorts, socks);
            e.push_back({c, STYLE_WORD[s]});
        }
        sections.emplace_back("Standard emblems recoloured", std::move(e));
        sections.emplace_back("Club emblems", club_items);
        sections.emplace_back("National flags (emblems of national teams)", flag_items);
        std::vector<contact_item> f1, f3;
        for (size_t i = 0; i < faces.size(); ++i) {
            f1.push_back({faces[i], std::to_string(HAIR_CODE[i])});
            canvas c = faces[i];
            recolour_face(c, HAIR_CODE[i], static_cast<int>(i % 9), static_cast<int>((i * 3) % 7));
            f3.push_back({scaled(c, 3), std::to_string(HAIR_CODE[i])});
        }
        sections.emplace_back("Menu faces player/menu (template shades, 1:1)", std::move(f1));
        sections.emplace_back("Menu faces recoloured (hair colour i mod 9, skin 3i mod 7), 3x", std::move(f3));
    }
    // The sheet is 1400 pixels wide and as tall as its contents need.
    return write_png(out_dir / "images" / "contact_world.png", contact_sheet(sections, 1400));
}

}  // namespace world

namespace gen {

// On failure only a general error is recorded; the details have already gone to stderr.
void gen_world(context& ctx) {
    std::vector<std::pair<std::string, world::canvas>> kept;
    if (!world::generate_world(ctx.out.string(), ctx.tables.string(), &kept)) {
        ctx.error("the football world could not be written");
        return;
    }
    for (auto& [name, pic] : kept) {
        // Pixels are moved, not copied, into gen's canvas, so kept holds empty pictures
        // afterwards.
        canvas c(pic.w, pic.h);
        c.px = std::move(pic.px);
        ctx.keep(name, c);
    }
}

}  // namespace gen
