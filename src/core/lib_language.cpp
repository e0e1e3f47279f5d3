// Language files (a subset of the PO format, read as line pairs), the name tables filled from
// them, and key-name files.
#include "core/lib_language.h"

#include <algorithm>

#include "core/common.h"
#include "core/lib_misc.h"
#include "platform/system.h"
#include "platform/text.h"

std::shared_ptr<t_dictionary> dictionary;
std::array<t_keycode, 256> keycode;

namespace {

// The text strictly between the first and the last double quote; "" with fewer than two.
std::u16string between_quotes(const std::u16string& line) {
    const auto first = line.find(u'"');
    const auto last = line.rfind(u'"');
    if (first == std::u16string::npos || last == first) return u"";
    return line.substr(first + 1, last - first - 1);
}

// Characters of code 32 or less removed from both ends.
std::u16string trim(const std::u16string& s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] <= 32) ++a;
    while (b > a && s[b - 1] <= 32) --b;
    return s.substr(a, b - a);
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Every ".po" of a language file's name replaced by ext.
std::u16string replace_po(std::u16string name, const std::u16string& ext) {
    for (size_t at = name.find(u".po"); at != std::u16string::npos; at = name.find(u".po", at + ext.size())) {
        name.replace(at, 3, ext);
    }
    return name;
}

const std::u16string& language_file(int32_t n) {
    if (!dictionary) plat::fatal("List index out of range");
    const auto& files = dictionary->language_files;
    if (n < 0 || n >= static_cast<int32_t>(files.size())) plat::fatal("List index out of range");
    return files[n];
}

}  // namespace

t_dictionary::t_dictionary() {
    for (const std::string& name : plat::read_dir("language")) {
        if (ends_with(name, ".po") && plat::file_type("language/" + name) == plat::FILE_PLAIN) {
            // File names keep their bytes one unit a byte, so the name opens the same file again.
            language_files.push_back(plat::latin1_to_u16(name));
        }
    }
    std::stable_sort(language_files.begin(), language_files.end());
}

void t_dictionary::fetch_language(int32_t n) {
    if (n > static_cast<int32_t>(language_files.size()) - 1) {
        plat::fatal("Cannot load language #" + std::to_string(n));
    }
    if (n < 0) plat::fatal("List index out of range");
    const std::string name = plat::u16_to_latin1(language_files[n]);
    auto s = plat::read_stream("language/" + name);
    if (!s) plat::fatal("Cannot load: " + name);
    while (!s->eof()) {
        const std::u16string line = s->read_utf8_line();
        if (line.compare(0, 5, u"msgid") != 0) continue;
        const std::u16string key = between_quotes(line);
        // The line after a key is its translation, whatever it starts with; at the end of the
        // file it reads empty.
        std::u16string text = trim(between_quotes(s->read_utf8_line()));
        map[key] = text.empty() ? key : text;
    }
}

std::u16string gettext(const std::u16string& key) {
    if (!dictionary) return u"";
    auto it = dictionary->map.find(key);
    return it == dictionary->map.end() ? std::u16string() : it->second;
}

void set_tactics_names() {
    // The formations read the same in every language.
    tactics_name[0] = u"4-4-2";
    tactics_name[1] = u"5-4-1";
    tactics_name[2] = u"4-5-1";
    tactics_name[3] = u"5-3-2";
    tactics_name[4] = u"3-5-2";
    tactics_name[5] = u"4-3-3";
    tactics_name[6] = u"4-2-4";
    tactics_name[7] = u"3-4-3";
    tactics_name[8] = gettext(u"SWEEP");
    tactics_name[9] = u"5-2-3";
    tactics_name[10] = gettext(u"ATTACK");
    tactics_name[11] = gettext(u"DEFEND");
    for (int i = 0; i < 6; ++i) tactics_name[12 + i] = gettext(u"USER") + u" " + static_cast<char16_t>(u'1' + i);
}

void set_player_types() {
    // The keys carry a note for translators; the code is the first word.
    static const char16_t* const keys[8] = {
        u"G // code for: GOALKEEPER", u"RB // code for: RIGHT BACK", u"LB // code for: LEFT BACK",
        u"D // code for: DEFENDER",   u"RW // code for: RIGHT WING", u"LW // code for: LEFT WING",
        u"M // code for: MIDFIELD",   u"A // code for: ATTACK",
    };
    for (int i = 0; i < 8; ++i) player_type[i] = first_word(gettext(keys[i]));
}

void set_pitch_types() {
    static const char16_t* const keys[10] = {u"FROZEN", u"MUDDY", u"WET",    u"SOFT",  u"NORMAL",
                                             u"DRY",    u"HARD",  u"SNOWED", u"WHITE", u"RANDOM"};
    for (int i = 0; i < 10; ++i) pitch_types[i] = gettext(keys[i]);
}

void set_months_names() {
    static const char16_t* const keys[12] = {u"JANUARY",   u"FEBRUARY", u"MARCH",    u"APRIL",
                                             u"MAY",       u"JUNE",     u"JULY",     u"AUGUST",
                                             u"SEPTEMBER", u"OCTOBER",  u"NOVEMBER", u"DECEMBER"};
    for (int i = 0; i < 12; ++i) month_name[i] = gettext(keys[i]);
}

std::u16string read_uline(plat::stream& s) {
    std::u16string line;
    do {
        line.push_back(static_cast<char16_t>(s.read_short()));
    } while (line.back() != u'\n' && !s.eof());
    return line;
}

void load_keycodes(int32_t n) {
    const std::u16string name = replace_po(language_file(n), u".qzk");
    const std::string path = "keycodes/" + plat::u16_to_latin1(name);
    auto s = plat::read_stream(path);
    if (!s) plat::fatal("Cannot load: " + path);
    s->seek(2);      // the byte-order mark, whatever it holds
    read_uline(*s);  // header
    for (auto& k : keycode) {
        const std::u16string line = read_uline(*s);
        // Columns 6 to 20 hold the name, column 22 the usable flag (columns counted from 1).
        k.name = line.size() > 5 ? trim(line.substr(5, 15)) : u"";
        k.active = line.size() >= 22 && line[21] == u'1' ? 1 : 0;
    }
}
