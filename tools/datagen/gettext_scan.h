// Finds the literal translation keys in the game's sources, so every caption reaches every
// language file. Shared by the data generator and its tests.
#pragma once

#include <cctype>
#include <string>
#include <vector>

// Literal keys of gettext("X"), gettext(u"X") and gettext(u8"X") calls in a source text; keys with
// escape sequences are left out.
inline std::vector<std::string> gettext_literals(const std::string& t) {
    std::vector<std::string> keys;
    const std::string word = "gettext";
    for (size_t pos = t.find(word); pos != std::string::npos; pos = t.find(word, pos + 1)) {
        if (pos > 0 && (std::isalnum((unsigned char)t[pos - 1]) || t[pos - 1] == '_')) continue;
        size_t i = pos + word.size();
        auto skip = [&] {
            while (i < t.size() && std::isspace((unsigned char)t[i])) i++;
        };
        skip();
        if (i >= t.size() || t[i] != '(') continue;
        i++;
        skip();
        if (t.compare(i, 2, "u8") == 0)
            i += 2;
        else if (i < t.size() && (t[i] == 'u' || t[i] == 'U' || t[i] == 'L'))
            i++;
        if (i >= t.size() || t[i] != '"') continue;
        size_t start = ++i;
        bool escaped = false;
        while (i < t.size() && t[i] != '"' && t[i] != '\n') {
            if (t[i] == '\\') escaped = true, i++;
            i++;
        }
        if (i >= t.size() || t[i] != '"') continue;
        std::string key = t.substr(start, i - start);
        i++;
        skip();
        if (i < t.size() && t[i] == ')' && !escaped) keys.push_back(key);
    }
    return keys;
}
