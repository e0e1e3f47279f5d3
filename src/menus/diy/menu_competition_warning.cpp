// The competition warning: CONTINUE discards the competition, ABORT (selected) keeps it.
#include "menus/diy/menu_competition_warning.h"

#include "core/common.h"
#include "core/constants.h"
#include "core/lib_language.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_label.h"
#include "menus/diy/diy_form.h"
#include "model/t_competition.h"

namespace {

// Shows the warning screen that comes before the DIY competition in memory is replaced: a title, a
// red panel carrying the translated message on two labels, and CONTINUE and ABORT. add_line
// centres each label on x 512, the same middle as the buttons (422 + 180 / 2). CONTINUE runs
// bc_continue, which drops the league or cup and the competition and queues the DIY competition
// menu. ABORT only switches mode.
std::shared_ptr<t_label> add_line(t_game_mode& screen, int32_t y, const std::u16string& text) {
    auto l = std::make_shared<t_label>();
    l->set_position(512, y);
    l->set_text(text, 0, 14);
    return screen.add(l);
}
}  // namespace

std::pair<std::u16string, std::u16string> split_warning(const std::u16string& text) {
    // Example: "AB CD EF" has size 8, so the search starts at index 4 and finds the blank at 5,
    // giving "AB CD" and " EF". An empty text gives two empty lines.
    size_t p = text.find(u' ', text.size() / 2);
    if (p == std::u16string::npos) return {u"", text};
    return {text.substr(0, p), text.substr(p)};
}

MenuCompetitionWarning::MenuCompetitionWarning() {
    type_id = &callbacks();
    auto [line1, line2] = split_warning(gettext(u"YOU ARE ABOUT TO LOSE YOUR CURRENT DIY COMPETITION"));
    if (backgrounds) img_background = backgrounds->get("menu_competition.jpg");

    add_diy_button(*this, 312, 40, 400, 40, DIY_TITLE, gettext(u"DIY COMPETITION"))->active = 0;
    // An empty, inactive panel; the labels at y 340 and 380 lie inside its 240..480 band.
    add_diy_button(*this, 222, 240, 580, 240, DIY_WARNING, u"")->active = 0;
    add_line(*this, 340, line1);
    add_line(*this, 380, line2);
    add_diy_button(*this, 422, 620, 180, 34, DIY_LEAD_ON, gettext(u"CONTINUE"))->bind("fire1_down", "bc_continue");
    auto abort = add_diy_button(*this, 422, 700, 180, 34, DIY_EXIT, gettext(u"ABORT"));
    abort->bind("fire1_down", "bc_set_menu", {u"1"});
    // A stray press of fire 1 keeps the competition.
    selected_widget = abort;
}

const t_callback_table& MenuCompetitionWarning::callbacks() {
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {bc("bc_continue", &MenuCompetitionWarning::bc_continue)}};
    return table;
}

int32_t MenuCompetitionWarning::bc_continue() {
    // Competitions live in memory only: nothing is saved.
    if (competition) {
        // typ is read before competition is reset below. Typ 0 clears the league and typ 1 the
        // cup.
        if (competition->typ == 0) league.reset();
        if (competition->typ == 1) cup.reset();
    }
    competition.reset();
    game_action_queue->push(ACTION_SET_MODE, MODE_DIY_COMPETITION);
    return 0;
}
