// What the league and cup design forms share: their colours, value buttons that step with both
// fire buttons, the month and number texts, and the hand-over of a new competition to team
// browsing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "menus/teams/lib_team_browsing.h"

class t_button;
class t_input_button;
class t_competition;
class t_game_mode;

inline constexpr t_button_colors COLORS_CAPTION = COLORS_SUBTITLE;  // red captions beside values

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
// custom teams' file for the custom source, then the switch to mode (8, 11 or 12).
void hand_competition_over(const std::shared_ptr<t_competition>& c, int32_t target, int32_t mode);
