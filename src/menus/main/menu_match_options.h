// Game mode 3: the options of a match: the screen mode it runs at, its length, the strongest
// weather, substitutes and bench size of a friendly, sound effects, commentary and automatic
// replays. EXIT writes the settings file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/t_game_mode.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_label.h"

class MenuMatchOptions : public t_game_mode {
public:
    MenuMatchOptions();

    static const t_callback_table& callbacks();

    // Value buttons: step is +1 (fire 1) or -1 (fire 2).
    virtual int32_t bc_screen_mode(int32_t step);
    virtual int32_t bc_length(int32_t step);
    virtual int32_t bc_weather(int32_t step);
    virtual int32_t bc_substitutions(int32_t step);  // 2 .. bench size
    virtual int32_t bc_bench_size(int32_t step);     // 2 .. 5; substitutions follow it down
    virtual int32_t bc_sound(int32_t step);          // 0 .. 10
    virtual int32_t bc_commentary(int32_t step);
    virtual int32_t bc_auto_replay(int32_t step);
    virtual int32_t bc_exit();

    // Shows the screen mode, greyed with a note when the display has no full-screen mode of that size.
    void update_screen_mode_button();

    static std::u16string screen_mode_text();
    static std::u16string length_text();
    static std::u16string weather_text();
    static std::u16string sound_text();

    std::shared_ptr<t_button> w_screen_mode;
    std::shared_ptr<t_label> w_screen_mode_note;
    std::shared_ptr<t_button> w_length;
    std::shared_ptr<t_button> w_weather;
    std::shared_ptr<t_button> w_substitutions;
    std::shared_ptr<t_button> w_bench_size;
    std::shared_ptr<t_button> w_sound;
    std::shared_ptr<t_button> w_commentary;
    std::shared_ptr<t_button> w_auto_replay;
    std::shared_ptr<t_button> w_exit;
};
