// A red box across the top of a menu screen telling the player that something they asked for
// was not done (a file that could not be written or read, a name that cannot be used), while the
// screen and everything on it stay as they were so they can try again.
#pragma once

#include <memory>
#include <string>

#include "core/widgets/t_button.h"

class t_game_mode;

class t_message_box : public t_button {
public:
    t_message_box();
};

// Shows text in the screen's message box, made on first use and laid over the other widgets;
// a later message replaces the earlier one. The box stays until the screen is left.
std::shared_ptr<t_message_box> show_message(t_game_mode& screen, const std::u16string& text);
// A failure on a user's file: the message (UTF-8, as file names are) goes to standard error and
// into the message box.
void report_failure(t_game_mode& screen, const std::string& message);
