// A demonstration screen used only by the tests: buttons laid out for navigation, bindings to
// callbacks with integer and string parameters, a text-entry button, and one of each widget kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/t_game_mode.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_fader.h"
#include "core/widgets/t_input_button.h"
#include "core/widgets/t_label.h"
#include "core/widgets/t_picture.h"
#include "platform/text.h"
#include "platform/video.h"

namespace frame_test {

class demo_screen : public t_game_mode {
public:
    struct entry {
        int frame;  // frames shown when the callback ran
        std::string what;
    };

    demo_screen() {
        type_id = &callbacks();
        // A column of three buttons, one to the right of the middle, a hidden and an inactive one.
        top = button(400, 100, 200, 40, u"TOP");
        middle = button(400, 200, 200, 40, u"MIDDLE");
        bottom = button(400, 300, 200, 40, u"BOTTOM");
        right = button(700, 200, 200, 40, u"RIGHT");
        hidden = button(400, 150, 200, 30, u"HIDDEN");
        hidden->visible = 0;
        label = add(std::make_shared<t_label>());
        label->set_geometry(10, 700, 200, 20);
        label->set_text(u"LABEL", 1, 10);
        fader = add(std::make_shared<t_fader>());
        fader->set_geometry(0, 600, 100, 50);
        fader->set_alpha_color(0.5f, 0x0000FF);
        name = add(std::make_shared<t_input_button>());
        name->set_geometry(400, 400, 300, 40);
        name->set_colors(0x404040, 0x808080, 0x202020);
        name->set_text(u"ABC", 0, 14);
        name->set_entry_limit(5);
        name->bind("on_update", "bc_record", {u"9", u"renamed"});
        for (const auto& [w, n] : {std::pair{top, 1}, {middle, 2}, {bottom, 3}, {right, 4}}) {
            std::u16string num = plat::latin1_to_u16(std::to_string(n));
            for (const char* ev : {"fire1_down", "fire1_hold", "fire1_up", "fire2_down", "fire2_hold", "fire2_up"})
                w->bind(ev, "BC_Record", {num, plat::latin1_to_u16(ev)});
        }
        selected_widget = middle;
    }

    static const t_callback_table& callbacks() {
        static const t_callback_table table{&t_game_mode::callbacks(),
                                            {
                                                bc("bc_record", &demo_screen::bc_record),
                                                bc("bc_missing_args", &demo_screen::bc_missing_args),
                                            }};
        return table;
    }

    virtual int32_t bc_record(int32_t n, const std::u16string& s) {
        log.push_back({plat::present_count(), std::to_string(n) + " " + plat::u16_to_utf8(s)});
        return 0;
    }
    int32_t bc_missing_args(int32_t n, std::u16string s, int32_t m) {
        log.push_back(
            {plat::present_count(), std::to_string(n) + "|" + plat::u16_to_utf8(s) + "|" + std::to_string(m)});
        return 0;
    }
    // The events logged since the last call.
    std::vector<entry> take() {
        auto out = log;
        log.clear();
        return out;
    }

    std::shared_ptr<t_button> top, middle, bottom, right, hidden;
    std::shared_ptr<t_label> label;
    std::shared_ptr<t_fader> fader;
    std::shared_ptr<t_input_button> name;
    std::vector<entry> log;

private:
    std::shared_ptr<t_button> button(int x, int y, int w, int h, const std::u16string& text) {
        auto b = add(std::make_shared<t_button>());
        b->set_geometry(x, y, w, h);
        b->set_colors(0x303030, 0xC0C0C0, 0x404040);
        b->set_text(text, 0, 14);
        return b;
    }
};

// The same screen with its own version of an inherited callback.
class demo_child : public demo_screen {
public:
    demo_child() { type_id = &callbacks(); }
    static const t_callback_table& callbacks() {
        static const t_callback_table table{&demo_screen::callbacks(), {}};
        return table;
    }
    int32_t bc_record(int32_t n, const std::u16string& s) override { return demo_screen::bc_record(n * 100, s); }
};

}  // namespace frame_test
