// The DIY competition menu: LEAGUE, CUP, a TOURNAMENT that is not offered, and EXIT.
#include "menus/diy/menu_diy_competition.h"

#include "core/common.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/widgets/t_button.h"
#include "menus/diy/diy_form.h"

MenuDiyCompetition::MenuDiyCompetition() {
    type_id = &t_game_mode::callbacks();
    // The team browsing screens and the end of a match read this to know a competition is filled.
    menu->status = 2;
    if (backgrounds) img_background = backgrounds->get("menu_competition.jpg");

    add_diy_button(*this, 252, 40, 520, 40, DIY_TITLE, gettext(u"SELECT DIY COMPETITION TYPE"))->active = 0;
    auto league_button = add_diy_button(*this, 342, 300, 340, 40, DIY_LEAD_ON, gettext(u"LEAGUE"));
    league_button->bind("fire1_down", "bc_set_menu", {u"20"});
    add_diy_button(*this, 342, 380, 340, 40, DIY_LEAD_ON, gettext(u"CUP"))->bind("fire1_down", "bc_set_menu", {u"28"});
    // Shown in grey: a third kind of competition the game does not offer.
    add_diy_button(*this, 342, 460, 340, 40, DIY_GREY, gettext(u"TOURNAMENT"))->active = 0;
    add_diy_button(*this, 422, 700, 180, 34, DIY_EXIT, gettext(u"EXIT"))->bind("fire1_down", "bc_set_menu", {u"1"});
    selected_widget = league_button;
}
