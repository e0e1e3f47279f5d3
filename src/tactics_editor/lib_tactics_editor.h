// Helpers shared by the tactics editor's screens: buttons in the editor's look, leaving the
// editor, and the list of user tactics files with the placement of their buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/t_game_mode.h"
#include "core/widgets/t_button.h"

// The game modes of the tactics editor.
constexpr int32_t MODE_SELECT_TACTICS_TO_EDIT = 69;
constexpr int32_t MODE_EDIT_TACTICS = 70;
constexpr int32_t MODE_TACTICS_SAVE_WARNING = 71;
constexpr int32_t MODE_SAVE_TACTICS = 72;
constexpr int32_t MODE_TACTICS_ABORT_WARNING = 73;
constexpr int32_t MODE_TACTICS_IMPORT = 74;
constexpr int32_t MODE_TACTICS_LOAD = 75;

// A button of the editor's screens: colours, text centred in the given font, active or not,
// added to the screen's widget list.
std::shared_ptr<t_button> add_editor_button(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                            int32_t body, int32_t light_border, int32_t dark_border,
                                            const std::u16string& text, int32_t active, int32_t charset = 14);

// Ends an edit: back to the main menu when the editor was opened there (menu.status 0), else to
// the line-up screen.
void leave_tactics_editor();

// The names of the user tactics files in "tactics/", in the order the folder listing gives them:
// plain files whose names end in ".TAC" exactly (upper case), without that ending, leaving out
// names that are no file names (see is_tactics_file_name).
std::vector<std::u16string> list_user_tactics();

// False for a name that would make no proper file: empty, or only blanks and full stops (".TAC"
// alone, a hidden file, or a name the folder itself answers to).
bool is_tactics_file_name(const std::u16string& name);

// The top-left corner of the file button of name k (1-based) out of n: one column at x 392 up to
// eight names, else three columns at x 92, 392 and 692 that all start at the same height.
void tactics_file_button_position(int32_t n, int32_t k, int32_t& x, int32_t& y);

// The colours of the screens' buttons, body / light border / dark border.
namespace tactics_look {
struct colours {
    int32_t body, light_border, dark_border;
};
inline constexpr colours title{0xBA9206, 0xE9B607, 0x6A5304};
inline constexpr colours slot{0x568200, 0x77B400, 0x243E00};
inline constexpr colours file{0x98691E, 0xC88B28, 0x3E2600};
inline constexpr colours go{0x10A000, 0x15E000, 0x096000};
inline constexpr colours exit{0xC84200, 0xFF6519, 0x803300};
inline constexpr colours abort{0xDC0000, 0xFF4141, 0x8C0000};
inline constexpr colours warning{0xDC0000, 0xFF4141, 0x8C0000};
inline constexpr colours load{0xAB148D, 0xDE1AB7, 0x780E63};
inline constexpr colours entry{0x1769BD, 0x3A90E8, 0x10447A};
inline constexpr colours grey{0x666666, 0x8F8D8D, 0x404040};
}  // namespace tactics_look

std::shared_ptr<t_button> add_editor_button(t_game_mode& screen, int32_t x, int32_t y, int32_t w, int32_t h,
                                            const tactics_look::colours& c, const std::u16string& text, int32_t active,
                                            int32_t charset = 14);
