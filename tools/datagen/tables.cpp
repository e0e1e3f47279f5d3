// The team tables data/tables/<name>.qzc: UTF-16LE after a byte-order mark, CR LF lines. A
// line starting with ">" opens the next section (six club confederations, then the national
// teams); an eighth ">" line ends the table. Entries give the team-file key, a blank and the
// name shown in that language.
#include <cctype>

#include "gen.h"

namespace gen {

void gen_team_tables(context& ctx) {
    auto langs = language_names(ctx);
    auto rows = read_table(ctx.tables / "team_table.txt");
    for (size_t li = 0; li < langs.size(); li++) {
        std::u16string text;
        int sections = 0, entries = 0;
        for (auto& row : rows) {
            if (!row[0].empty() && row[0][0] == '>') {
                text += utf8_to_u16(row[0]) + u"\r\n";
                sections++;
                continue;
            }
            if (row.size() != langs.size() + 1) {
                ctx.error("team_table.txt: one name per language needed for " + row[0]);
                continue;
            }
            const std::string& key = row[0];
            bool key_ok = key.size() == 3;
            for (char c : key) key_ok = key_ok && (std::islower((unsigned char)c) || std::isdigit((unsigned char)c));
            if (!key_ok) ctx.error("team_table.txt: key must be 3 lower-case letters or digits: " + key);
            std::u16string name = utf8_to_u16(row[li + 1]);
            if (name.size() > 18) ctx.error("team_table.txt: name longer than 18: " + row[li + 1]);
            text += utf8_to_u16(key) + u" " + name + u"\r\n";
            entries++;
        }
        if (sections != 7) ctx.error("team_table.txt: needs the six confederations and the national teams");
        if (entries > 255) ctx.error("team_table.txt: more than 255 entries");
        text += u"> END\r\n";
        std::vector<uint8_t> out = {0xFF, 0xFE};
        for (char16_t c : text) {
            out.push_back(uint8_t(c & 0xFF));
            out.push_back(uint8_t(c >> 8));
        }
        ctx.write_bytes("data/tables/" + langs[li] + ".qzc", out);
    }
}

}  // namespace gen
