// Reading the licence and picking its parts.
#include "menus/main/licence_text.h"

#include <algorithm>

#include "platform/files.h"

namespace {

std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// Index of the first line at or after `from` whose trimmed text starts with `head`; size when none.
size_t find_line(const std::vector<std::string>& lines, const std::string& head, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (trimmed(lines[i]).rfind(head, 0) == 0) return i;
    return lines.size();
}

const char* const missing_note[] = {
    "The licence text (the file COPYING beside the game) cannot be read.",
    "",
    "Tovu Vevudu is free software under the GNU General Public License,",
    "version 3 or (at your option) any later version:",
    "https://www.gnu.org/licenses/gpl-3.0.html",
};

}  // namespace

std::vector<std::string> read_licence_lines() {
    std::vector<std::string> lines;
    plat::stream_ptr s = plat::read_stream(licence_file_name);
    if (!s || s->size() == 0) return {std::begin(missing_note), std::end(missing_note)};
    while (!s->eof()) {
        std::string line = s->read_line();
        // The built-in font has no tab stops.
        std::string open;
        for (char c : line) {
            if (c == '\t')
                open.append(8 - open.size() % 8, ' ');
            else
                open.push_back(c);
        }
        lines.push_back(std::move(open));
    }
    return lines;
}

std::vector<std::string> licence_terms(const std::vector<std::string>& lines) {
    size_t end = find_line(lines, "END OF TERMS AND CONDITIONS");
    if (end < lines.size()) ++end;
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<std::string> licence_no_warranty(const std::vector<std::string>& lines) {
    size_t from = find_line(lines, "15. Disclaimer of Warranty.");
    // Not a licence with those sections (or the note about a missing file): show all of it.
    if (from == lines.size()) return lines;
    size_t end = find_line(lines, "END OF TERMS AND CONDITIONS", from);
    while (end > from && trimmed(lines[end - 1]).empty()) --end;
    return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.begin() + static_cast<std::ptrdiff_t>(end)};
}
