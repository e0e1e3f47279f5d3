// The test match shortcut.
#include "menus/prematch/menu_test_match.h"

#include <memory>

#include "core/common.h"
#include "core/constants.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "model/lib_data.h"
#include "model/t_team.h"

namespace {
constexpr int32_t MODE_MATCH_PRESENTATION = 18;

// A new team read from the custom team file. A new object, so that a team of a competition held
// in team[] is not overwritten, and a kit slot left by another team cannot point past these kits.
std::shared_ptr<t_team> custom_team(int32_t number, int32_t control, int32_t dev) {
    auto t = std::make_shared<t_team>();
    t->ext = u"cus";
    t->number = number;
    t->control = control;
    t->dev = dev;
    load_team(*t);
    return t;
}
}  // namespace

MenuTestMatch::MenuTestMatch() {
    team[0] = custom_team(338, CONTROL_PLAYER, 1);
    team[1] = custom_team(317, CONTROL_COMPUTER, -1);
    menu->status = 1;
    // Silences the menu music from the next menu on; the settings file is not written here.
    settings.music_vol = 0;
}

void MenuTestMatch::update() { game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_PRESENTATION); }
