// The player's options for the whole run (global `settings`) and the settings file that keeps
// fifteen of them and both keyboard key sets between runs.
#pragma once

#include <array>
#include <cstdint>

// One keyboard control set; key codes in the Windows virtual-key numbering (1 to 255).
class t_key_set {
public:
    int32_t key_up = 0;
    int32_t key_down = 0;
    int32_t key_left = 0;
    int32_t key_right = 0;
    int32_t button_1 = 0;
    int32_t button_2 = 0;
};

class t_settings {
public:
    t_settings();
    virtual ~t_settings() = default;

    // Fills the stored fields from the settings file when its first integer equals version;
    // a missing file or one of another version leaves every field as it is.
    virtual void read(int32_t version);
    // Replaces the settings file by version and the stored fields; a file that cannot be
    // written is passed over in silence.
    virtual void write(int32_t version);

    // Puts every stored value a damaged or hand-edited file may carry out of its range back to
    // its default, so no table is indexed out of range. `language` and `audio_driver` are left
    // to start-up, which stops with its own messages.
    void mend();

    int32_t gr_mode = 2;  // index into graphics_mode: the match display size
    int32_t full_screen = 0;
    int32_t length = 0;         // index into match_length (3, 5, 7, 10 minutes)
    int32_t weather_max = 1;    // 0 none, 1 light, 2 strong
    int32_t substitutions = 2;  // 2 .. bench_size
    int32_t bench_size = 5;     // 2 .. 5
    int32_t use_flags = 1;
    int32_t sound_vol = 4;  // 0 .. 10
    int32_t commentary = 1;
    int32_t music_mode = -2;  // -2 in order, -1 shuffled, n >= 0 track n alone
    int32_t music_vol = 40;   // percent, 0 .. 100
    int32_t auto_replay = 1;
    int32_t mouse_enabled = 1;
    int32_t language = 0;      // index into the sorted list of language files
    int32_t audio_driver = 0;  // index into audio_drivers
    // Never stored: every run starts from these.
    int32_t sound_enabled = 1;
    int32_t weather_effect = 4;  // 0 wind, 1 rain, 2 snow, 3 fog, 4 random
    int32_t time = 2;            // 0 day, 1 night, 2 random
    int32_t pitch_type = 9;      // 0 .. 8 pitch types, 9 random
    int32_t crowd_chants = 1;
    // key[0] is input device 1, key[1] input device 2.
    std::array<t_key_set, 2> key;
};

// The settings file beside the program.
inline constexpr const char* settings_file_name = "tovu_vevudu.ini";
// The format version the game reads and writes.
inline constexpr int32_t settings_version = 77;

extern t_settings settings;
