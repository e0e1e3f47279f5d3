// What the DIY screens share: their colour sets, buttons, value buttons that step with both fire
// buttons, the month and number texts, and the hand-over of a new competition to team browsing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class t_button;
class t_input_button;
class t_competition;
class t_game_mode;

// Body, light border and dark border of a DIY screen's button, packed 0xRRGGBB.
struct t_diy_colors {
    int32_t body, light_border, dark_border;
};
inline constexpr t_diy_colors DIY_TITLE{0x415600, 0x5E7D00, 0x243000};
inline constexpr t_diy_colors DIY_CAPTION{0x800000, 0xB40000, 0x400000};  // red, beside a value
inline constexpr t_diy_colors DIY_VALUE{0x1F1F95, 0x3030D4, 0x151563};
inline constexpr t_diy_colors DIY_LEAD_ON{0x568200, 0x77B400, 0x243E00};  // on to another screen
inline constexpr t_diy_colors DIY_GREY{0x666666, 0x8F8D8D, 0x404040};     // shown, not available
inline constexpr t_diy_colors DIY_EXIT{0xC84200, 0xFF6519, 0x803300};
inline constexpr t_diy_colors DIY_WARNING{0xDC0000, 0xFF4141, 0x8C0000};

// The screens the DIY road leads to.
inline constexpr int32_t MODE_DIY_COMPETITION = 6;
inline constexpr int32_t MODE_DIY_CLUB_TEAMS = 8;
inline constexpr int32_t MODE_DIY_NATIONAL_TEAMS = 11;
inline constexpr int32_t MODE_DIY_CUSTOM_TEAMS = 12;

// A button added to the screen: geometry, colours and a caption centred in font 14.
std::shared_ptr<t_button> add_diy_button(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                         const t_diy_colors& colors, const std::u16string& text);
void paint_diy(t_button& b, const t_diy_colors& colors);
// Fire 1 steps forward and fire 2 back, both repeating while held: "+1" and "-1" to callback.
void bind_stepping(t_button& b, const std::string& callback);
// A blue value button with a centred 14-pixel caption.
std::shared_ptr<t_button> add_value(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                    const std::u16string& text);
// An inactive red caption.
std::shared_ptr<t_button> add_caption(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                      const std::u16string& text);
// The competition's name entry (blue, typing up to 24 characters) calling callback on a change.
std::shared_ptr<t_input_button> add_name_entry(t_game_mode& screen, int32_t x, int32_t y, int32_t w,
                                               const std::u16string& text, const std::string& callback);
// The three first letters of a month's translated name.
std::u16string month_short(int32_t month);
std::u16string number_text(int32_t n);
// Hands a new competition to team browsing: a new empty team_list, target teams to pick, the
// custom teams' file (division 1) for the custom source, then the switch to mode (8, 11 or 12).
void hand_competition_over(const std::shared_ptr<t_competition>& c, int32_t target, int32_t mode);
