// Game mode 2: the options of the game: full screen, language, menu music and its volume, the
// mouse, nationalities as flags or codes, and the audio back end. EXIT and QUIT TO OS write the
// settings file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/t_game_mode.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_label.h"

class MenuGameOptions : public t_game_mode {
public:
    MenuGameOptions();

    static const t_callback_table& callbacks();

    // Value buttons: step is +1 (fire 1) or -1 (fire 2); the two-valued options toggle.
    virtual int32_t bc_full_screen(int32_t step);
    // Cycles the sorted language list and reloads the language, the team table, the key names
    // and the name tables; only the language button shows the change until a screen is built anew.
    virtual int32_t bc_language(int32_t step);
    virtual int32_t bc_music_mode(int32_t step);
    virtual int32_t bc_music_volume(int32_t step);  // 0 to 100 in steps of 10
    virtual int32_t bc_mouse(int32_t step);
    virtual int32_t bc_use_flags(int32_t step);
    // Takes effect at the next start.
    virtual int32_t bc_audio_driver(int32_t step);
    virtual int32_t bc_exit();
    virtual int32_t bc_quit();

    static std::u16string on_off(int32_t flag);
    static std::u16string music_mode_text();
    static std::u16string music_volume_text();
    static std::u16string use_flags_text();
    static std::u16string audio_driver_text();

    std::shared_ptr<t_button> w_full_screen;
    std::shared_ptr<t_button> w_language;
    std::shared_ptr<t_button> w_music_mode;
    std::shared_ptr<t_button> w_music_volume;
    std::shared_ptr<t_button> w_mouse;
    std::shared_ptr<t_button> w_use_flags;
    std::shared_ptr<t_button> w_audio_driver;
    std::shared_ptr<t_label> w_audio_note;
    std::shared_ptr<t_button> w_quit;
    std::shared_ptr<t_button> w_exit;
};
