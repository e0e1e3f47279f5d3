// Reading the name pools and making names from them.
#include "world_names.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace world {

// Decodes only one- and two-byte UTF-8 sequences and refuses any code point above 255. For
// example, C3 89 gives (0x03 << 6) | 0x09 = 201. Three- and four-byte leads, a stray continuation
// byte, or a lead as the last byte all return false. Because out is cleared first, it can hold a
// partial result after a false return.
bool utf8_to_latin1(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size();) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < in.size()) {
            unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(in[i + 1]) & 0x3Fu);
            if (cp > 255) return false;
            out.push_back(static_cast<char>(cp));
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

bool editor_text(const std::string& latin1) {
    for (unsigned char c : latin1) {
        // Lowercase ASCII is refused. From the upper block 192..223, every value except 215 is
        // accepted.
        bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '\'' || c == '-' || c == '.' ||
                  (c >= 192 && c <= 223 && c != 215);
        if (!ok) return false;
    }
    return true;
}

namespace {

// Splits at every comma without trimming, so "A,,B" gives three items and an empty string gives
// one empty item. An item that is exactly "-" becomes empty, so a list can name an empty entry
// explicitly.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ',') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    out.push_back(cur);
    for (std::string& w : out)
        if (w == "-") w.clear();
    return out;
}

// Replaces each three-character placeholder: {C} becomes the city, {S} the surname, and any other
// letter in braces the word. Braces in any other form are copied as they are. For example, "{C}
// {W}" with city "OSLO" and word "UNITED" gives "OSLO UNITED".
std::string fill(const std::string& pattern, const std::string& city, const std::string& sur, const std::string& word) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            char k = pattern[i + 1];
            out += k == 'C' ? city : k == 'S' ? sur : word;
            i += 2;
        } else {
            out.push_back(pattern[i]);
        }
    }
    return out;
}

}  // namespace

// Sections are "[name]" lines, and each "key=a,b,c" line replaces one list of the current section.
// A repeated key therefore keeps only its last line. Pools already in the map are kept and are
// also checked at the end.
bool load_pools(const std::string& path, std::map<std::string, name_pool>& pools) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tovu_datagen: cannot read %s\n", path.c_str());
        return false;
    }
    std::string line, current;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            current = line.substr(1, line.find(']') - 1);
            // Creates the pool even when no list follows, so an empty section fails the final
            // check.
            pools[current];
            continue;
        }
        size_t eq = line.find('=');
        std::string latin;
        // Rejects a line without '=', a list before any section header, or text outside Latin-1.
        if (eq == std::string::npos || current.empty() || !utf8_to_latin1(line.substr(eq + 1), latin)) {
            std::fprintf(stderr, "tovu_datagen: %s line %d is not understood\n", path.c_str(), n);
            return false;
        }
        std::string key = line.substr(0, eq);
        std::vector<std::string> items = split(latin);
        name_pool& p = pools[current];
        std::vector<std::string>* dst = key == "first"     ? &p.first
                                        : key == "surA"    ? &p.sur_a
                                        : key == "surB"    ? &p.sur_b
                                        : key == "cityA"   ? &p.city_a
                                        : key == "cityB"   ? &p.city_b
                                        : key == "words"   ? &p.words
                                        : key == "club"    ? &p.club
                                        : key == "stadium" ? &p.stadium
                                                           : nullptr;
        if (!dst) {
            std::fprintf(stderr, "tovu_datagen: %s line %d: unknown list %s\n", path.c_str(), n, key.c_str());
            return false;
        }
        for (const std::string& w : items) {
            // Patterns carry their braces; everything else must be text the editors accept.
            std::string plain = fill(w, "C", "S", "W");
            if (!editor_text(plain)) {
                std::fprintf(stderr, "tovu_datagen: %s line %d: \"%s\" has a character the editors refuse\n",
                             path.c_str(), n, w.c_str());
                return false;
            }
        }
        *dst = std::move(items);
    }
    // Every pool, including ones passed in, needs all eight lists non-empty. For pools loaded
    // here, this keeps the [0] fallbacks below in range.
    for (const auto& [name, p] : pools)
        if (p.first.empty() || p.sur_a.empty() || p.sur_b.empty() || p.city_a.empty() || p.city_b.empty() ||
            p.words.empty() || p.club.empty() || p.stadium.empty()) {
            std::fprintf(stderr, "tovu_datagen: pool %s lacks a list\n", name.c_str());
            return false;
        }
    return true;
}

// Makes up to 20 draws. If none fits, it returns the first entry cut to max, so max 0 yields an
// empty name.
std::string first_name(rng& r, const name_pool& p, size_t max) {
    for (int t = 0; t < 20; ++t) {
        const std::string& s = r.pick(p.first);
        if (s.size() <= max) return s;
    }
    return p.first[0].substr(0, max);
}

std::string surname(rng& r, const name_pool& p, size_t max) {
    for (int t = 0; t < 40; ++t) {
        // The second part is drawn first, as the names have always been made.
        const std::string& second = r.pick(p.sur_b);
        std::string s = r.pick(p.sur_a) + second;
        // Prefixes like "AL-" or "BEN " need a word after them.
        if (!s.empty() && s.size() <= max && s.back() != ' ' && s.back() != '-') return s;
    }
    return p.sur_a[0].substr(0, max);
}

std::string city_name(rng& r, const name_pool& p, size_t max) {
    for (int t = 0; t < 40; ++t) {
        const std::string& second = r.pick(p.city_b);  // the second part first, as in surname()
        std::string s = r.pick(p.city_a) + second;
        if (!s.empty() && s.size() <= max) return s;
    }
    return p.city_a[0].substr(0, max);
}

// Each try draws the word, the surname parts and the pattern from r in turn. Changing that order
// or the number of draws changes every later name for the same seed. Surnames are capped at 10
// characters here.
std::string club_name(rng& r, const name_pool& p, const std::string& city, size_t max) {
    for (int t = 0; t < 12; ++t) {
        // The word, then the surname, then the pattern: the order the names have always been made in.
        const std::string& word = r.pick(p.words);
        const std::string sur = surname(r, p, 10);
        std::string s = fill(r.pick(p.club), city, sur, word);
        if (s.size() <= max) return s;
    }
    // Falls back to the bare city when it fits, otherwise to an empty name.
    return city.size() <= max ? city : std::string();
}

std::string stadium_name(rng& r, const name_pool& p, const std::string& city, size_t max) {
    for (int t = 0; t < 20; ++t) {
        // The word, then the surname, then the pattern: the order the names have always been made in.
        const std::string& word = r.pick(p.words);
        const std::string sur = surname(r, p, 10);
        std::string s = fill(r.pick(p.stadium), city, sur, word);
        if (s.size() <= max) return s;
    }
    // With no fitting try, the stadium name is empty, so callers must allow for that.
    return "";
}

}  // namespace world
