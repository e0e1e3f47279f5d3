// A team's emblem with its shadow, and the choice between custom and standard team pictures.
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/lib_image.h"
#include "model/data_kit_styles.h"
#include "model/lib_data.h"
#include "model/t_team.h"
#include "platform/files.h"

namespace {

// The mask colour of emblems and flags drawn without an alpha channel (pink).
constexpr int32_t EMBLEM_MASK = 0xFF3399;
constexpr int32_t EMBLEM_SHADOW = 0x002400;  // dark green

// The team number as three digits: 7 gives "007", 1234 its last three digits.
std::string number_text(int32_t number) {
    std::string s = std::to_string(number);
    if (s.size() < 3) return std::string(3 - s.size(), '0') + s;
    return s.substr(s.size() - 3);
}

// The folder of a club's country (its code in lower case) or of a national team's confederation.
// Empty for a code that is not letters and digits only, so that text from a team file never
// names a folder outside the images folder: such a team simply has no emblem or custom folder.
std::string folder_word(const t_team& team) {
    if (!is_safe_key(team.country)) return {};
    std::string word;
    for (char16_t c : team.country) word.push_back(static_cast<char>(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c));
    if (team.national != 0) {
        if (word == "uef") return "uefa";
        if (word == "cnc") return "concacaf";
        if (word == "cnm") return "conmebol";
    }
    return word;
}

bool begins_with(const std::string& name, const std::string& prefix) {
    return name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

int32_t t_team::load_clnf(int32_t shadow) {
    std::string number3 = number_text(number);
    std::string word = folder_word(*this);
    image_ptr emblem;
    if (!word.empty()) {
        std::string folder = (national != 0 ? "images/flags/" : "images/logos/") + word;
        // Every match is loaded, so the last one listed becomes the emblem.
        for (const std::string& entry : plat::read_dir(folder))
            if (begins_with(entry, number3) && plat::file_type(folder + "/" + entry) == plat::FILE_PLAIN)
                emblem = ::load_image(folder, entry, IMG_FLAG_MASKED_DYNAMIC, EMBLEM_MASK);
    }
    if (!emblem) {
        // The home kit, whatever kit is worn now.
        t_kit home;
        if (!kits.empty() && kits[0]) home = *kits[0];
        emblem =
            ::load_image("images/logos/std", style_word(home.style) + ".png", IMG_FLAG_MASKED_DYNAMIC, EMBLEM_MASK);
        home.render_image(emblem);
    }
    clnf = emblem;
    if (shadow == 1 && national == 0) {
        clnf_sh = copy_image(clnf);
        image2shadow(clnf_sh, EMBLEM_SHADOW);
    }
    return 0;
}

std::string t_team::get_image_path(const std::string& kind) const {
    std::string word = folder_word(*this);
    if (!word.empty()) {
        std::string base = (national != 0 ? "images/custom/nationals/" : "images/custom/clubs/") + word;
        std::string number3 = number_text(number);
        for (const std::string& entry : plat::read_dir(base)) {
            if (begins_with(entry, number3) && plat::file_type(base + "/" + entry) == plat::FILE_FOLDER) {
                base += "/" + entry;
                break;
            }
        }
        std::vector<std::string> entries = plat::read_dir(base);
        // A picture for the current kit goes before one for every kit, wherever it is listed.
        for (const std::string& prefix : {kind + "_" + std::to_string(kit + 1), kind + "."})
            for (const std::string& entry : entries)
                if (begins_with(entry, prefix) && plat::file_type(base + "/" + entry) == plat::FILE_PLAIN)
                    return base + "/" + entry;
    }
    int32_t style = (kit >= 0 && static_cast<size_t>(kit) < kits.size() && kits[static_cast<size_t>(kit)])
                        ? kits[static_cast<size_t>(kit)]->style
                        : 0;
    return "images/" + kind + "/" + style_word(style) + ".png";
}

image_ptr t_team::load_small_flag() const {
    // The code comes from the team file: one that is not letters and digits only names no file.
    if (!is_safe_key(country)) return nullptr;
    std::string file;
    for (char16_t c : country) file.push_back(static_cast<char>(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c));
    file += ".png";
    if (plat::file_type("images/flags/small/" + file) != plat::FILE_PLAIN) return nullptr;
    return ::load_image("images/flags/small", file, 0, 0);
}
