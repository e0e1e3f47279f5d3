// The key-name files keycodes/<name>.qzk: UTF-16LE after a byte-order mark, a header line,
// then one line per key code 1..256: the code in columns 1-5, the name in columns 6-20, a
// blank, and in column 22 "1" when the key may be chosen for a key set.
#include <cstdio>
#include <cstdlib>

#include "gen.h"

namespace gen {

namespace {

struct key_entry {
    std::string name;
    bool usable = false;
};

void put_u16(std::vector<uint8_t>& out, const std::u16string& s) {
    for (char16_t c : s) {
        out.push_back(uint8_t(c & 0xFF));
        out.push_back(uint8_t(c >> 8));
    }
}

}  // namespace

void gen_keycodes(context& ctx) {
    // Indexed directly by key code, 1 to 256; slot 0 stays unused.
    key_entry base[257];
    std::string base_unnamed = "KEY";
    // English rows read code, usable flag, name; the "unnamed" row gives the prefix for keys that
    // have no name.
    for (auto& row : read_table(ctx.tables / "keynames" / "english.txt")) {
        if (row.size() < 3) continue;
        if (row[0] == "unnamed") {
            base_unnamed = row[2];
            continue;
        }
        // Text that is not a number parses as 0 and is reported as a bad code.
        int code = std::atoi(row[0].c_str());
        if (code < 1 || code > 256) {
            ctx.error("keynames: bad key code " + row[0]);
            continue;
        }
        // A repeated code overwrites the earlier row.
        base[code] = {row[2], row[1] == "1"};
    }
    for (const std::string& lang : language_names(ctx)) {
        key_entry keys[257];
        // Every language starts from the English names and usable flags; its own table can only
        // replace names.
        for (int i = 0; i <= 256; i++) keys[i] = base[i];
        std::string unnamed = base_unnamed;
        if (lang != "english")
            for (auto& row : read_table(ctx.tables / "keynames" / (lang + ".txt"))) {
                // Other languages use two fields, code and name; codes out of range are skipped
                // without an error.
                if (row.size() < 2) continue;
                if (row[0] == "unnamed") {
                    unnamed = row[1];
                    continue;
                }
                int code = std::atoi(row[0].c_str());
                if (code >= 1 && code <= 256) keys[code].name = row[1];
            }
        // Little-endian byte-order mark, matching how put_u16 writes low byte first.
        std::vector<uint8_t> out = {0xFF, 0xFE};
        put_u16(out, u"Tovu Vevudu key names: " + utf8_to_u16(lang) + u"\r\n");
        for (int code = 1; code <= 256; code++) {
            // A key with no name becomes the prefix plus its code, for example "KEY 42".
            std::string name = keys[code].name.empty() ? unnamed + " " + std::to_string(code) : keys[code].name;
            std::u16string n = utf8_to_u16(name);
            if (n.size() > 15) ctx.error(lang + ": key name longer than 15: " + name);
            // Each character outside printable ASCII and 160 to 255 raises its own error, matching
            // the range the fonts draw.
            for (char16_t c : n)
                if (!((c >= 32 && c <= 126) || (c >= 160 && c <= 255)))
                    ctx.error(lang + ": key name not drawable: " + name);
            // Pads to the 15-column name field; longer names, already reported, are cut to 15.
            n.resize(15, u' ');
            char num[8];
            // Right-aligns the code in five columns, so 42 becomes "   42" and the flag lands in
            // column 22.
            std::snprintf(num, sizeof num, "%5d", code);
            std::u16string line = utf8_to_u16(num) + n + u" " + (keys[code].usable ? u"1" : u"0");
            line += u"\r\n";
            put_u16(out, line);
        }
        ctx.write_bytes("keycodes/" + lang + ".qzk", out);
    }
}

}  // namespace gen
