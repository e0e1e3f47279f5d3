// The language files language/<name>.po: UTF-8 without byte-order mark, one msgid line with
// the English key and the msgstr line right after it. Every key of tables/keys.txt and every
// literal gettext("...") key of the game's sources goes into every language; an empty msgstr
// makes the game show the key itself.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "gen.h"
#include "gettext_scan.h"

namespace gen {

namespace fs = std::filesystem;

namespace {

// Literal keys passed to gettext in the sources: gettext("X"), gettext(u"X"), gettext(u8"X").
void scan_sources(const fs::path& dir, std::vector<std::string>& keys) {
    if (!fs::is_directory(dir)) return;
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(dir)) {
        auto ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        for (std::string& key : gettext_literals(text)) keys.push_back(key);
    }
}

bool drawable_text(const std::string& utf8) {
    for (char16_t c : utf8_to_u16(utf8))
        if (!((c >= 32 && c <= 126) || (c >= 160 && c <= 255))) return false;
    return true;
}

std::string between_quotes(const std::string& line) {
    size_t a = line.find('"'), b = line.rfind('"');
    return (a == std::string::npos || b == a) ? std::string() : line.substr(a + 1, b - a - 1);
}

}  // namespace

// Every key the language files must hold, in a fixed order: the table's order, then the keys
// found only in the sources, sorted.
std::vector<std::string> translation_keys(const context& ctx) {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    for (const std::string& raw : read_lines(ctx.tables / "keys.txt")) {
        std::string k = trim(raw);
        if (k.empty() || k[0] == '#') continue;
        if (seen.insert(k).second) keys.push_back(k);
    }
    std::vector<std::string> found;
    scan_sources(ctx.sources, found);
    std::sort(found.begin(), found.end());
    for (auto& k : found)
        if (seen.insert(k).second) keys.push_back(k);
    return keys;
}

void gen_languages(context& ctx) {
    std::vector<std::string> keys = translation_keys(ctx);
    std::set<std::string> known(keys.begin(), keys.end());
    for (auto& k : keys)
        if (k.find('"') != std::string::npos || !drawable_text(k)) ctx.error("key cannot be stored: " + k);

    std::vector<std::string> langs = language_names(ctx);
    // The game lists language/*.po sorted and starts with the first: that must be the default.
    if (langs.empty() || *std::min_element(langs.begin(), langs.end()) != langs[0])
        ctx.error("languages.txt: the first language must also come first in sorted order");
    for (const std::string& lang : langs) {
        // Translation table: msgid/msgstr line pairs, as in the language files themselves.
        std::map<std::string, std::string> tr;
        std::vector<std::string> lines = read_lines(ctx.tables / "lang" / (lang + ".txt"));
        for (size_t i = 0; i < lines.size(); i++) {
            if (lines[i].rfind("msgid", 0) != 0) continue;
            std::string key = between_quotes(lines[i]);
            std::string value = i + 1 < lines.size() ? trim(between_quotes(lines[i + 1])) : std::string();
            i++;
            // A stale translation harms nothing (the game never asks for it), so it only warns.
            if (!known.count(key)) ctx.warn(lang + ": translation of a key no screen uses: " + key);
            if (!drawable_text(value)) ctx.error(lang + ": translation uses characters the fonts lack: " + value);
            if (key == "USER" && value.find('/') != std::string::npos) ctx.error(lang + ": USER must not hold '/'");
            tr[key] = value;
        }
        if (tr["// THIS LANGUAGE NAME //"].empty()) ctx.error(lang + ": the language needs its own name");

        std::string out = "# Tovu Vevudu: " + tr["// THIS LANGUAGE NAME //"] +
                          ". Generated; edit tools/datagen/tables/lang/" + lang + ".txt instead.\n\n";
        for (const std::string& k : keys) {
            auto it = tr.find(k);
            out += "msgid \"" + k + "\"\nmsgstr \"" + (it == tr.end() ? std::string() : it->second) + "\"\n\n";
        }
        ctx.write_text("language/" + lang + ".po", out);
    }
}

}  // namespace gen
