// Named constants shared by the units of the game.
#pragma once

#include <cstdint>

// Game action codes (t_game_action.typ).
constexpr int32_t ACTION_SET_MODE = 1;
constexpr int32_t ACTION_FADE_IN = 2;
constexpr int32_t ACTION_FADE_OUT = 3;
constexpr int32_t ACTION_CALL = 6;
constexpr int32_t ACTION_RETURN = 7;
// Frames a fade lasts.
constexpr int32_t FADE_FRAMES = 31;

// Game modes named outside their own screens.
constexpr int32_t MODE_MAIN_MENU = 1;
constexpr int32_t MODE_INTRO = 33;
constexpr int32_t MODE_QUIT = 76;  // gives no mode: the main loop ends

// The menus' display size (row 3 of graphics_mode).
constexpr int32_t MENU_W = 1024;
constexpr int32_t MENU_H = 768;

// Key codes the frame itself watches (Windows virtual-key numbering).
constexpr int32_t KEY_BACKSPACE = 8;
constexpr int32_t KEY_ENTER = 13;
constexpr int32_t KEY_ESC = 27;
constexpr int32_t KEY_F1 = 112;
constexpr int32_t KEY_LALT = 164;

// Masked image flags and the mask colour of the font sheets and the pointer (pure blue).
constexpr int32_t IMG_FLAG_PLAIN = 0;
constexpr int32_t IMG_FLAG_MASKED = 1;
constexpr int32_t IMG_FLAG_MASKED_DYNAMIC = 9;
constexpr int32_t MASK_BLUE = 0x0000FF;

// Settings file version.
constexpr int32_t SETTINGS_VERSION = 77;
