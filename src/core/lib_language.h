// Translation of the game's texts (language files in "language/"), the name tables filled from
// it, and the key names of each language (key-name files in "keycodes/").
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"

class t_dictionary {
public:
    // Lists the language files: every regular file of "language/" whose name ends in ".po",
    // sorted by 16-bit units (capitals before small letters). A folder that cannot be read
    // gives an empty list.
    t_dictionary();
    virtual ~t_dictionary() = default;

    // Reads language file n into map, adding to what earlier languages left there.
    virtual void fetch_language(int32_t n);

    // English text -> translation of every key read so far; never emptied.
    std::map<std::u16string, std::u16string> map;
    // Names of the language files, without the folder; fixed after construction.
    std::vector<std::u16string> language_files;
};

extern std::shared_ptr<t_dictionary> dictionary;

// The translation of key; "" when no language read so far has it.
std::u16string gettext(const std::u16string& key);

// Refill the name tables of common from the current translations.
void set_tactics_names();
void set_player_types();
void set_pitch_types();
void set_months_names();

// The display name of a key code and whether it may be chosen for a keyboard set.
class t_keycode {
public:
    std::u16string name;
    int32_t active = 0;
};

// Entry i describes key code i + 1.
extern std::array<t_keycode, 256> keycode;

// Reads the key-name file of language file n ("keycodes/" + its name with ".qzk" for ".po").
void load_keycodes(int32_t n);

// One line of little-endian 16-bit units, LF and any CR before it included; at the end of the
// stream the line comes without LF. Reading at the end stops the program.
std::u16string read_uline(plat::stream& s);
