// The screen after a friendly. It changes nothing: PLAY MATCH loads the finished match again
// with its teams and conditions, EXIT opens the main menu.
#include "menus/prematch/menu_replay_match.h"

#include "core/common.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/widgets/t_button.h"

MenuReplayMatch::MenuReplayMatch() {
    // Its two buttons use the base's bc_set_menu.
    type_id = &t_game_mode::callbacks();
    if (backgrounds) img_background = backgrounds->get("menu_match_presentation.jpg");

    auto title = std::make_shared<t_button>();
    title->set_geometry(312, 40, 400, 40);
    title->set_colors(0x6101D7, 0x7D1DFF, 0x3A0181);
    title->set_text(gettext(u"FRIENDLY"), 0, 14);
    add(title);

    auto play = std::make_shared<t_button>();
    play->set_geometry(382, 350, 260, 44);
    play->set_colors(0xDC0000, 0xFF4141, 0x8C0000);
    play->set_text(gettext(u"PLAY MATCH"), 0, 14);
    play->bind("fire1_down", "bc_set_menu", {u"31"});
    add(play);

    auto exit = std::make_shared<t_button>();
    exit->set_geometry(422, 700, 180, 34);
    exit->set_colors(0xC84200, 0xFF6519, 0x803300);
    exit->set_text(gettext(u"EXIT"), 0, 14);
    exit->bind("fire1_down", "bc_set_menu", {u"1"});
    add(exit);

    title->active = 0;
    selected_widget = play;
}
