// Team files, their backup copy, the team table, the flags table and the calendar.
#include "model/lib_data.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>

#include "core/common.h"
#include "core/lib_language.h"
#include "model/data_hair_cuts.h"
#include "model/t_team.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// --- fixed-column text ------------------------------------------------------------------------

// Columns from (1-based) of a line, at most len of them; empty beyond the end of the line.
std::string cols(const std::string& line, size_t from, size_t len = std::string::npos) {
    if (from - 1 >= line.size()) return {};
    return line.substr(from - 1, len);
}

// Removes characters of codes 0 to 32 at both ends.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && static_cast<uint8_t>(s[a]) <= 32) ++a;
    while (b > a && static_cast<uint8_t>(s[b - 1]) <= 32) --b;
    return s.substr(a, b - a);
}

int32_t num(const std::string& s) { return plat::str_to_int(s); }

std::u16string text(const std::string& s) { return plat::latin1_to_u16(s); }

// The team number of a section: the 10th to 12th characters after its "#".
int32_t section_number(const std::string& rest_of_line) { return num(cols(rest_of_line, 10, 3)); }

std::string lower_key(const std::u16string& ext) {
    std::string s = plat::u16_to_latin1(ext);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string shown(const std::u16string& s) { return plat::u16_to_utf8(s); }

// The team file's own message; a key unfit for a path names no file and gets it too.
[[noreturn]] void invalid_team_file(const std::u16string& ext) {
    plat::fatal("Invalid team file: data/team_" + shown(ext) + ".qzt");
}

std::vector<uint8_t> read_team_file(const std::u16string& ext) {
    if (!is_safe_key(ext)) invalid_team_file(ext);
    plat::bank_ptr b = plat::load_bank(team_file_path(ext));
    if (!b) invalid_team_file(ext);
    return std::move(b->bytes());
}

// --- NUL bytes in a section ------------------------------------------------------------------
//
// The reader ends a line at a NUL byte, so a NUL inside a section would move every later line of
// it up one (the rest of a name read as the tactics, the players' header as a player): a section
// holding one is refused rather than read shifted.

constexpr int32_t HEADER_LINES = 20;  // the lines between a section's "#" line and its first player

// Where the first NUL byte in the lines a reader takes of a section stands.
struct nul_place {
    int32_t line = 0;    // from 1, the "#" line; 0 when those lines hold none
    int32_t player = 0;  // the place of that line in the player list, the line that ends it included; 0 elsewhere
};

// Looks through the lines of a section up to line last, or to the end of its player list when
// last is 0, without moving the reader: in has just read the "#" line.
nul_place find_nul(line_reader in, int32_t last = 0) {
    if (in.ended_at_nul()) return {1, 0};
    for (int32_t n = 2; (last == 0 || n <= last) && !in.eof(); ++n) {
        const bool empty = in.line().empty();
        const int32_t player = std::max(n - 1 - HEADER_LINES, 0);
        if (in.ended_at_nul()) return {n, player};
        if (player > 0 && empty) break;
    }
    return {};
}

std::string team_named(const std::u16string& ext, int32_t number) {
    return "data/team_" + shown(ext) + ".qzt, team " + std::to_string(number);
}

[[noreturn]] void nul_in_team(const std::u16string& ext, int32_t number, const nul_place& at) {
    const std::string line = at.player > 0 ? "player line " + std::to_string(at.player)
                                           : "line " + std::to_string(at.line) + " of its section";
    plat::fatal("Invalid team file: " + team_named(ext, number) + ": " + line + " holds a NUL byte");
}

bool in_range(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Table sizes the values of a team file index.
constexpr int32_t TACTICS_SLOTS = 18;
constexpr int32_t KIT_STYLES = 21;
constexpr int32_t KIT_COLOURS = 23;
constexpr int32_t HAIR_COLOURS = 9;
constexpr int32_t SKINS = 10;
constexpr int32_t PRICE_ROWS = 50;
constexpr int32_t ROLES = 8;

// A skill cell: the level digit, then "*" for a star. -1 for a level the game has no room for.
int32_t skill_cell(const std::string& line, size_t col) {
    int32_t level = num(cols(line, col, 1));
    if (!in_range(level, 0, 7)) return -1;
    return level + (cols(line, col + 1, 1) == "*" ? 8 : 0);
}

struct player_row {
    int32_t nr, pt, ht, hc, sk, price;
    std::string name, surname, nat;
    std::array<int32_t, 7> skill;  // pa, sh, he, ta, bc, sp, fi
};

// One section read from the line after its "#" on; false when a value would not fit its table.
struct section {
    std::string country, name, coach_name, city, stadium;
    int32_t tactics = 0, division = 0;
    std::vector<t_kit> kits;
    std::vector<player_row> players;

    bool read(line_reader& in) {
        std::array<std::string, 21> l;
        for (size_t i = 1; i <= HEADER_LINES; ++i) l[i] = in.line();
        country = cols(l[1], 11, 3);
        name = trim(cols(l[2], 11));
        tactics = num(cols(l[3], 11));
        division = num(trim(cols(l[4], 11, 2)));
        coach_name = trim(cols(l[5], 11));
        city = trim(cols(l[7], 11));
        stadium = trim(cols(l[8], 11));
        if (!in_range(tactics, 0, TACTICS_SLOTS - 1)) return false;
        for (size_t i = 12; i <= 16; ++i) {
            std::string head = trim(cols(l[i], 11, 14));
            if (head.empty()) continue;  // an absent kit moves the later ones up a slot
            t_kit k;
            k.style = num(head);
            k.shirt1 = num(trim(cols(l[i], 18, 2)));
            k.shirt2 = num(trim(cols(l[i], 25, 2)));
            k.shorts = num(trim(cols(l[i], 32, 2)));
            k.socks = num(trim(cols(l[i], 39, 2)));
            if (!in_range(k.style, 0, KIT_STYLES - 1)) return false;
            for (int32_t c : {k.shirt1, k.shirt2, k.shorts, k.socks})
                if (!in_range(c, 0, KIT_COLOURS - 1)) return false;
            kits.push_back(k);
        }
        if (static_cast<int32_t>(kits.size()) < MIN_KITS) return false;
        // Player lines run to the first empty line; lines past the 32nd are passed over.
        while (!in.eof()) {
            std::string p = in.line();
            if (p.empty()) break;
            if (static_cast<int32_t>(players.size()) >= MAX_PLAYERS) continue;
            player_row r;
            r.nr = num(trim(cols(p, 11, 3)));
            r.name = trim(cols(p, 19, 14));
            r.surname = trim(cols(p, 33, 14));
            r.nat = trim(cols(p, 47, 3));
            r.pt = num(trim(cols(p, 53, 2)));
            r.ht = hair_type(num(trim(cols(p, 59, 3))));
            r.hc = num(trim(cols(p, 65, 2)));
            r.sk = num(trim(cols(p, 71, 2)));
            r.price = num(trim(cols(p, 77, 2)));
            for (size_t s = 0; s < 7; ++s) {
                r.skill[s] = skill_cell(p, 83 + 4 * s);
                if (r.skill[s] < 0) return false;
            }
            if (!in_range(r.pt, 0, ROLES - 1) || !in_range(r.hc, 0, HAIR_COLOURS - 1) ||
                !in_range(r.sk, 0, SKINS - 1) || !in_range(r.price, 0, PRICE_ROWS - 1))
                return false;
            players.push_back(std::move(r));
        }
        return static_cast<int32_t>(players.size()) >= MIN_PLAYERS;
    }
};

bool is_national(const std::string& country) {
    for (const char* c : {"UEF", "CNC", "CNM", "CAF", "AFC", "OFC"})
        if (country == c) return true;
    return false;
}

// --- writing a section ------------------------------------------------------------------------

// A text value as the file's bytes: the low 8 bits of each character. Characters that would
// break the file's structure ("#" opens a section; CR, LF and NUL end lines) become blanks.
std::string bytes_of(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (char16_t u : s) {
        char c = static_cast<char>(u & 0xFF);
        if (c == '#' || c == '\r' || c == '\n' || c == 0) c = ' ';
        out.push_back(c);
    }
    return out;
}

// Left-aligned in width characters: padded with blanks or cut to its first characters.
std::string field(const std::string& s, size_t width) {
    std::string out = s.substr(0, width);
    out.resize(width, ' ');
    return out;
}

std::string field(int32_t v, size_t width) { return field(std::to_string(v), width); }

void put_line(std::string& out, const std::string& line) {
    out += line;
    out += "\r\n";
}

std::string kit_line(const t_kit& k) {
    return field(k.style, 7) + field(k.shirt1, 7) + field(k.shirt2, 7) + field(k.shorts, 7) + field(k.socks, 7);
}

void write_section(std::string& out, t_team& team) {
    put_line(out, "Country  :" + bytes_of(team.country));
    put_line(out, "Name     :" + bytes_of(team.name));
    put_line(out, "Tactics  :" + std::to_string(team.tactics));
    put_line(out, "Division :" + std::to_string(team.division));
    put_line(out, "CoachName:" + bytes_of(team.coach_name));
    put_line(out, "CoachType:0");
    put_line(out, "City     :" + bytes_of(team.city));
    put_line(out, "Stadium  :" + bytes_of(team.stadium));
    put_line(out, "StadiumID:0");
    put_line(out, "");
    put_line(out, "KITS______Type___First__Second_Shorts_Socks");
    static const char* const labels[5] = {"Home      ", "Away      ", "Third     ", "Change1   ", "Change2   "};
    for (size_t i = 0; i < 5; ++i) {
        // A missing kit is written as its label alone, which reads back as no kit.
        std::string line = labels[i];
        if (i < team.kits.size() && team.kits[i]) line += kit_line(*team.kits[i]);
        put_line(out, line);
    }
    put_line(out, "Goalie1   0      0      0      0      0");
    put_line(out, "Goalie2   0      0      0      0      0");
    put_line(out, "");
    put_line(
        out,
        "PLAYERS___Number__Name__________Surname_______Nat___Role__HType_HCol__Skin__Price_PA__SH__HE__TA__BC__SP__"
        "FI");
    int32_t ordinal = 0;
    for (const auto& p : team.players) {
        ++ordinal;
        std::string line = (ordinal < 10 ? "0" : "") + std::to_string(ordinal) + ":       ";
        line += field(p->nr, 8) + field(bytes_of(p->name), 14) + field(bytes_of(p->surname), 14) +
                field(bytes_of(p->nat), 6);
        int32_t code = (p->ht >= 0 && p->ht < static_cast<int32_t>(hair_cut.size())) ? hair_cut[p->ht] : hair_cut[0];
        line += field(p->pt, 6) + field(code, 6) + field(p->hc, 6) + field(p->sk, 6) + field(p->price, 6);
        if (p->pt == ROLE_G) p->pa = p->sh = p->he = p->ta = p->bc = p->sp = p->fi = 0;
        for (int32_t v : {p->pa, p->sh, p->he, p->ta, p->bc, p->sp, p->fi}) {
            v = std::clamp(v, 0, 15);
            line += std::to_string(skill_level(v)) + ((v & 8) ? "*  " : "   ");
        }
        put_line(out, line);
    }
    put_line(out, "");
    put_line(out, "");
}

// --- the team table's UTF-16 lines ---------------------------------------------------------------

std::u16string trim16(const std::u16string& s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] <= 32) ++a;
    while (b > a && s[b - 1] <= 32) --b;
    return s.substr(a, b - a);
}

}  // namespace

// --- team files -----------------------------------------------------------------------------------

bool is_safe_key(const std::u16string& key) {
    if (key.empty()) return false;
    for (char16_t c : key)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    return true;
}

std::string team_file_path(const std::u16string& ext) { return "data/team_" + lower_key(ext) + ".qzt"; }

std::string team_backup_path(const std::u16string& ext) { return "data/team_" + lower_key(ext) + ".qz0"; }

void load_team(t_team& team) {
    std::vector<uint8_t> bytes = read_team_file(team.ext);
    line_reader in(bytes);
    section sec;
    bool found = false;
    while (in.next_section()) {
        if (section_number(in.line()) != team.number) continue;
        // The first section of the number is the team; a later duplicate is never read.
        if (const nul_place nul = find_nul(in); nul.line > 0) nul_in_team(team.ext, team.number, nul);
        if (!sec.read(in)) invalid_team_file(team.ext);
        found = true;
        break;
    }
    if (!found) invalid_team_file(team.ext);

    team.country = text(sec.country);
    team.national = is_national(sec.country) ? 1 : 0;
    team.name = text(sec.name);
    team.tactics = sec.tactics;
    team.division = sec.division;
    team.coach_name = text(sec.coach_name);
    team.city = text(sec.city);
    team.stadium = text(sec.stadium);
    team.kits.clear();
    for (const t_kit& k : sec.kits) team.kits.push_back(std::make_shared<t_kit>(k));
    team.kit_count = static_cast<int32_t>(team.kits.size());
    for (const auto& p : team.players)
        if (p->team == &team) p->team = nullptr;
    team.players.clear();
    team.size = 0;
    for (const player_row& r : sec.players) {
        auto p = team.new_player();
        p->nr = r.nr;
        p->name = text(r.name);
        p->surname = text(r.surname);
        p->nat = text(r.nat);
        p->pt = r.pt;
        p->ht = r.ht;
        p->hc = r.hc;
        p->sk = r.sk;
        p->price = r.price;
        p->pa = r.skill[0];
        p->sh = r.skill[1];
        p->he = r.skill[2];
        p->ta = r.skill[3];
        p->bc = r.skill[4];
        p->sp = r.skill[5];
        p->fi = r.skill[6];
        p->skill_keeper = p->pt == ROLE_G ? p->price / 7 : 0;
        p->health = 0;
        p->goals = 0;
        p->order_skills();
    }
}

std::vector<t_team_entry> scan_team_file(const std::u16string& ext) {
    std::vector<uint8_t> bytes = read_team_file(ext);
    line_reader in(bytes);
    std::vector<t_team_entry> entries;
    while (in.next_section()) {
        t_team_entry e;
        e.number = section_number(in.line());
        // The lines listed run to the division, line 5; loading the team refuses a NUL further down.
        if (const nul_place nul = find_nul(in, 5); nul.line > 0) nul_in_team(ext, e.number, nul);
        in.line();  // country
        e.name = text(trim(cols(in.line(), 11)));
        in.line();  // tactics
        e.division = num(trim(cols(in.line(), 11, 3)));
        entries.push_back(std::move(e));
    }
    return entries;
}

namespace {
struct section_players {
    int32_t count = -1;  // -1 when no section carries the number
    nul_place nul;       // the first NUL byte in the lines load_team reads
};

// The player lines of a team's section (the first section with its number), counted the way
// load_team reads them: from the 21st line after the "#" line to the first empty line, and
// whether a line read holds a NUL byte, in which case the count is of no use. A missing file
// stops the program like load_team.
section_players count_section_players(const std::u16string& ext, int32_t number) {
    std::vector<uint8_t> bytes = read_team_file(ext);
    line_reader in(bytes);
    section_players found;
    while (in.next_section()) {
        if (section_number(in.line()) != number) continue;
        found.nul = find_nul(in);
        for (int32_t i = 1; i <= HEADER_LINES; ++i) in.line();
        found.count = 0;
        while (!in.eof() && !in.line().empty()) ++found.count;
        return found;
    }
    return found;
}
}  // namespace

void load_checked_team(t_team& team) {
    const section_players section = count_section_players(team.ext, team.number);
    const int32_t players = section.count;
    const std::string which = team_named(team.ext, team.number);
    if (players < 0) plat::fatal("Invalid team file: " + which + " is not there");
    if (section.nul.line > 0) nul_in_team(team.ext, team.number, section.nul);
    if (players < MIN_PLAYERS || players > MAX_PLAYERS)
        plat::fatal("Invalid team file: " + which + " has " + std::to_string(players) +
                    " players (a team has 16 to 32)");
    load_team(team);
}

std::map<int32_t, t_emblem_fields> read_emblem_fields(const std::u16string& ext) {
    std::map<int32_t, t_emblem_fields> out;
    plat::bank_ptr b = is_safe_key(ext) ? plat::load_bank(team_file_path(ext)) : nullptr;
    if (!b) return out;
    line_reader in(b->bytes());
    // Out-of-table values read as 0 here, where load_team would refuse the team.
    auto value = [](const std::string& l, size_t from, size_t len, int32_t hi) {
        int32_t v = num(cols(l, from, len));
        return (v < 0 || v > hi) ? 0 : v;
    };
    std::set<int32_t> seen;
    while (in.next_section()) {
        int32_t number = section_number(in.line());
        // An emblem read from lines a NUL byte moved (up to the home kit, line 13) would be made
        // of other lines' values: that team has none.
        const bool moved = find_nul(in, 13).line > 0;
        std::vector<std::string> l(13);
        for (size_t i = 1; i <= 12; ++i) l[i] = in.line();
        if (!seen.insert(number).second || moved) continue;
        t_emblem_fields f;
        std::string country = cols(l[1], 11, 3);
        f.country = text(country);
        f.national = is_national(country) ? 1 : 0;
        f.home.style = value(l[12], 11, 14, KIT_STYLES - 1);
        f.home.shirt1 = value(l[12], 18, 2, KIT_COLOURS - 1);
        f.home.shirt2 = value(l[12], 25, 2, KIT_COLOURS - 1);
        f.home.shorts = value(l[12], 32, 2, KIT_COLOURS - 1);
        f.home.socks = value(l[12], 39, 2, KIT_COLOURS - 1);
        out[number] = f;
    }
    return out;
}

std::string backup_file(const std::string& source, const std::string& destination) {
    plat::bank_ptr src = plat::load_bank(source);
    if (!src) return "Cannot read:" + source;
    line_reader in(src->bytes());
    std::string out;
    while (!in.eof()) {
        std::string line = in.line();
        // A NUL byte stays where it was, not a line end: another team of the file damaged that way
        // is still refused after a save, rather than read with its lines moved.
        if (in.ended_at_nul()) {
            out += line;
            out.push_back('\0');
            continue;
        }
        put_line(out, line);
    }
    // The backup is as private as the file it copies.
    if (!plat::write_file_atomic(destination, out.data(), out.size(), source)) return "Cannot save:" + destination;
    return {};
}

std::string save_team(t_team& team) {
    plat::bank_ptr bak = is_safe_key(team.ext) ? plat::load_bank(team_backup_path(team.ext)) : nullptr;
    if (!bak) return "Function save_team: cannot access file team." + shown(team.ext) + ".qz0";
    const std::vector<uint8_t>& b = bak->bytes();
    // A section opens only at a "#" that starts a line (CRs before it aside), as the reader has it:
    // a "#" inside a damaged or hand-edited text neither opens nor ends one.
    auto opens_section = [&](size_t p) {
        while (p < b.size() && b[p] == '\r') ++p;
        return p < b.size() && b[p] == '#';
    };
    auto end_of_line = [&](size_t p) {
        while (p < b.size())
            if (uint8_t d = b[p++]; d == '\n' || d == 0) break;
        return p;
    };
    std::string out;
    out.reserve(b.size() + 4096);
    size_t pos = 0;
    bool written = false;
    while (pos < b.size()) {
        if (!opens_section(pos)) {
            // Any other line is copied as it stands.
            size_t end = end_of_line(pos);
            out.append(b.begin() + static_cast<std::ptrdiff_t>(pos), b.begin() + static_cast<std::ptrdiff_t>(end));
            pos = end;
            continue;
        }
        while (b[pos] == '\r') out.push_back(static_cast<char>(b[pos++]));
        out.push_back('#');
        ++pos;
        // The rest of a "#" line, CRs dropped, up to LF or the end; a NUL byte stays in it, as in
        // the backup.
        std::string rest;
        while (pos < b.size()) {
            uint8_t d = b[pos++];
            if (d == '\n') break;
            if (d != '\r') rest.push_back(static_cast<char>(d));
        }
        put_line(out, rest);
        if (written || section_number(rest) != team.number) continue;
        write_section(out, team);
        written = true;
        // Drop the old section up to the next section's line, which is then copied byte for byte.
        while (pos < b.size() && !opens_section(pos)) pos = end_of_line(pos);
        if (pos < b.size()) {
            size_t end = end_of_line(pos);
            out.append(b.begin() + static_cast<std::ptrdiff_t>(pos), b.begin() + static_cast<std::ptrdiff_t>(end));
            pos = end;
        }
    }
    if (!written)
        return "Function save_team: no team " + std::to_string(team.number) + " in team_" + shown(team.ext) + ".qz0";
    if (!plat::write_file_atomic(team_file_path(team.ext), out.data(), out.size()))
        return "Function save_team:  cannot save file team_" + shown(team.ext) + ".qzt";
    return {};
}

// --- tables -------------------------------------------------------------------------------------

int32_t load_team_table(int32_t language) {
    std::string name;
    if (dictionary && language >= 0 && language < static_cast<int32_t>(dictionary->language_files.size()))
        name = plat::u16_to_latin1(dictionary->language_files[language]);
    return load_team_table_file(name);
}

int32_t load_team_table_file(const std::string& language_file) {
    std::string name = language_file;
    for (size_t at = name.find(".po"); at != std::string::npos; at = name.find(".po", at + 4))
        name.replace(at, 3, ".qzc");
    plat::stream_ptr s = plat::read_stream("data/tables/" + name);
    if (!s) plat::fatal("Cannot load: data/tables/" + name);
    s->seek(2);  // past the byte-order mark
    int32_t slot = 1;
    int32_t sec = -1;
    for (;;) {
        char16_t u = static_cast<char16_t>(s->read_short());
        if (u == u'>') {
            if (++sec == 7) break;
            while (s->read_short() != 10) {
            }
        } else if (u == 13) {
            s->read_short();
        } else {
            std::u16string key(1, u);
            key += static_cast<char16_t>(s->read_short());
            key += static_cast<char16_t>(s->read_short());
            s->read_short();  // separator
            std::u16string rest = read_uline(*s);
            // Entries past the last slot are read and passed over.
            if (slot > 255) continue;
            if (!team_tab[slot]) team_tab[slot] = std::make_shared<t_file>();
            for (char16_t& c : key)
                if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
            // A key that could leave the data folder names no team file.
            team_tab[slot]->ext = is_safe_key(key) ? key : u"";
            team_tab[slot]->confederation = sec;
            nations[slot] = trim16(rest.substr(0, 18));
            ++slot;
        }
    }
    return 0;
}

int32_t load_flags_table() {
    plat::stream_ptr s = plat::read_stream("images/flags_t.txt");
    if (!s) plat::fatal("Invalid file: flags_t.txt!");
    size_t i = 0;
    do {
        std::string code(3, ' ');
        for (char& c : code) c = static_cast<char>(s->read_byte());
        if (s->read_byte() == 13) s->read_byte();
        // Lines past the last cell of the table are passed over.
        if (i < flags_table.size()) flags_table[i++] = text(code);
    } while (!s->eof());
    return 0;
}

int32_t load_calendars() {
    const std::string path = "data/calendars/calendars.bin";
    plat::stream_ptr s = plat::read_stream(path);
    if (!s) plat::fatal(" file not found: " + path);
    std::array<int32_t, 4600> bytes{};
    for (int32_t& v : bytes) v = s->read_byte();
    // Every byte of block n names one of the league's n teams.
    for (int32_t n = 2; n <= 24; ++n) {
        int32_t start = calendar_start(n);
        for (int32_t k = start; k < start + n * (n - 1); ++k)
            if (bytes[k] >= n) plat::fatal("Invalid calendar file: " + path);
    }
    calendar = bytes;
    return 0;
}
