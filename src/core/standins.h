// STAND-INS: the least versions of services of other units that start-up and the menus need
// before those units are in the game. Each goes as soon as its own unit lands.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/image.h"

// In a namespace of their own, so they never clash with the real units as those land.
namespace standin {

// --- fonts and CRC (lib_main) ---
extern std::array<int32_t, 1536> ucode_10;
extern std::array<int32_t, 1536> ucode_14;
void load_ucode_table(int32_t n);
int32_t ucode_width(const std::u16string& text, int32_t charset);
int32_t ucode_height(int32_t charset);
void text10u(const std::u16string& text, int32_t x, int32_t y, const plat::image_ptr& font, int32_t align);
void text14u(const std::u16string& text, int32_t x, int32_t y, const plat::image_ptr& font, int32_t align);
int32_t is_char(int32_t code);
std::u16string upper_case(int32_t code);
extern std::array<uint32_t, 256> crc_table;
void crc_init(std::array<uint32_t, 256>& table);

// --- input devices (input) ---
class t_mouse {
public:
    int32_t x = 0, x0 = 0, y = 0, y0 = 0, moved = 0, button1 = 0, button10 = 0, button2 = 0, button20 = 0;
};
class t_input {
public:
    int32_t dev = 0;
};
extern std::shared_ptr<t_mouse> mouse;
extern std::array<std::shared_ptr<t_input>, 2> p;
int32_t x_input(int32_t dev);
int32_t y_input(int32_t dev);
int32_t fire1_input(int32_t dev);
int32_t fire2_input(int32_t dev);
void read_mouse();

// --- team table, flags table, calendars (lib_data) and match settings ---
void load_team_table(int32_t language);
void load_flags_table();
void load_calendars();
}  // namespace standin

using namespace standin;
