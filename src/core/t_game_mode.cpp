// The screen base: one frame of the menu machinery, navigation and dispatch by name.
#include "core/t_game_mode.h"

#include <cctype>

#include "core/common.h"
#include "core/input.h"
#include "core/lib_draw.h"
#include "core/lib_misc.h"
#include "core/t_game_action_queue.h"
#include "core/t_menu_music.h"
#include "core/t_settings.h"
#include "core/widgets/t_widget.h"
#include "platform/system.h"
#include "platform/video.h"

// Created with every field 0 before the first screen; it carries over from screen to screen.
std::shared_ptr<t_menu_input> menu_input = std::make_shared<t_menu_input>();

// A missing argument gives 0; a present one goes through plat::str_to_int.
int32_t callback_detail::arg<int32_t>::from(const std::u16string* s) { return s ? plat::str_to_int(*s) : 0; }

const t_callback* t_callback_table::find(std::string_view name) const {
    // Names match only at equal length and letter by letter after tolower; the cast to unsigned
    // char keeps bytes above 127 valid for tolower.
    auto same = [name](const std::string& n) {
        if (n.size() != name.size()) return false;
        for (size_t i = 0; i < n.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(n[i])) != std::tolower(static_cast<unsigned char>(name[i])))
                return false;
        return true;
    };
    // Own entries are searched before the base chain, so a subclass entry shadows a base entry of
    // the same name; the first match wins.
    for (const t_callback_table* t = this; t; t = t->base)
        for (const t_callback& cb : t->entries)
            if (same(cb.name)) return &cb;
    return nullptr;
}

const t_callback_table& t_game_mode::callbacks() {
    // Built once on first call; its null base ends the search chain here.
    static const t_callback_table table{nullptr,
                                        {
                                            bc("bc_set_menu", &t_game_mode::bc_set_menu),
                                            bc("bc_widget_edit", &t_game_mode::bc_widget_edit),
                                        }};
    return table;
}

// Every new screen restarts the shared directions and timers, so input carried over from the
// screen before is judged afresh.
t_game_mode::t_game_mode() { reset_menu_input(); }

t_game_mode::~t_game_mode() = default;

void t_game_mode::dispatch(const std::string& method_name, const std::vector<std::u16string>& args) {
    // A screen that sets type_id gets its own table searched first; with it null only the base
    // callbacks are found.
    const t_callback* cb = type_id ? type_id->find(method_name) : callbacks().find(method_name);
    if (!cb) plat::fatal("Method " + method_name + " is not defined!");
    cb->call(*this, args);
}

void t_game_mode::update() {
    // Music volume ramp, on the scale 0 to 100.
    float target = music_mute == 0 ? static_cast<float>(settings.music_vol) : 0.0f;
    // The volume falls 5 and rises 2 per frame: from 0 to a target of 40 takes 20 frames, half a
    // second at 40 Hz.
    if (music_volume > target) music_volume -= 5.0f;
    if (music_volume < target) music_volume += 2.0f;
    if (menu_music) {
        menu_music->update();
        // The 0 to 100 scale becomes the channel's 0 to 1.
        menu_music->set_volume(0.01f * music_volume);
    }

    if (settings.mouse_enabled != 0) {
        read_mouse();
        // down1 and down2 gate both the pointer selection below and the aimed flags.
        const bool down1 = mouse->button10 != 0 && mouse->button1 == 0;
        const bool down2 = mouse->button20 != 0 && mouse->button2 == 0;
        // A moving pointer selects what it passes over; a button going down selects what it is
        // over even at rest, so the click acts where it lands.
        if (!(selected_widget && selected_widget->entry_mode == 1))
            for (const auto& w : widgets)
                if (w->mouse_over() && w->visible != 0 && w->active != 0 && (mouse->moved != 0 || down1 || down2))
                    selected_widget = w;
        // When several widgets lie under the pointer, the last in list order wins. The aimed flags
        // are set only on a press frame and keep their value while the button stays down.
        const bool on_selected = selected_widget && selected_widget->mouse_over();
        if (down1) mouse->aimed1 = on_selected ? 1 : 0;
        if (down2) mouse->aimed2 = on_selected ? 1 : 0;
    }

    // Device navigation runs after the mouse and may move the selection away from the widget the
    // pointer chose.
    selected_widget = read_menu_input();

    // A callback may add widgets; walk by index so the list can grow safely.
    for (size_t i = 0; i < widgets.size(); ++i) {
        // The local copy keeps the widget alive even if a callback removes it from the list.
        t_widget_ptr w = widgets[i];
        w->update();
        if (w->get_changed() != 0) {
            // Bindings are copied so a callback that edits them does not disturb the loop.
            auto bindings = w->bindings;
            for (const auto& b : bindings)
                if (b->event_name == "on_update") dispatch(b->method_name, b->method_arguments);
            // Cleared only after every on_update binding has run, so each change is reported once.
            w->set_changed(0);
        }
    }

    // While the pointer moves off the selected widget no fire event is sent, so a press cannot act
    // on a widget away from the pointer.
    if (settings.mouse_enabled != 0 && mouse->moved != 0 && !(selected_widget && selected_widget->mouse_over())) return;

    const t_menu_input& mi = *menu_input;
    event_name.clear();
    if (mi.fa0 == 0 && mi.fa != 0) event_name = "fire1_down";
    if (mi.fa != 0 && mi.fa0 != 0 && mi.tfa == 0) event_name = "fire1_hold";
    if (mi.fa0 != 0 && mi.fa == 0) event_name = "fire1_up";
    // The fire2 checks come after the fire1 ones, so when both buttons change in one frame only
    // the fire2 event is sent.
    if (mi.fb0 == 0 && mi.fb != 0) event_name = "fire2_down";
    if (mi.fb != 0 && mi.fb0 != 0 && mi.tfb == 0) event_name = "fire2_hold";
    if (mi.fb0 != 0 && mi.fb == 0) event_name = "fire2_up";

    // With nothing selected there is nobody to receive the event.
    if (event_name.empty() || !selected_widget) return;
    t_widget_ptr target_widget = selected_widget;
    // Copied for the same reason as above: a dispatched callback may change this widget's bindings
    // or the selection.
    auto bindings = target_widget->bindings;
    for (const auto& b : bindings)
        if (b->event_name == event_name) dispatch(b->method_name, b->method_arguments);
}

namespace {
// The hold timer of one fire button, decided on the previous frame's states.
void step_hold_timer(int32_t f, int32_t f0, int32_t& t) {
    // Traced from a press on frame 1, since the timer reads the two frames before: frame 2 sets 10
    // and counts to 9, frame 11 reaches 0 for the first hold event, then it reloads 4 and hits 0
    // every 4th frame. A button up on both earlier frames clears it; up on one only lets it keep
    // counting.
    if (f == 1 && f0 == 0)
        t = 10;
    else if (f == 1 && f0 != 0 && t == 0)
        t = 4;
    else if (f != 1 && f0 == 0)
        t = 0;
    if (t > 0) --t;
}

// The move timer of one direction.
void step_move_timer(int32_t d, int32_t d0, int32_t& t) {
    // With the decrement that follows each call, a direction pressed from rest moves at once
    // (timer 0) and reloads 8; the next move comes 8 frames later, then every 2nd frame while
    // held.
    if (d == 0)
        t = 0;
    else if (d0 == 0)
        t = 8;
    else if (t == 0)
        t = 2;
}
}  // namespace

t_widget_ptr t_game_mode::read_menu_input() {
    t_menu_input& mi = *menu_input;
    // Every flag is cleared so only the returned widget ends the frame selected.
    for (const auto& w : widgets) w->selected = 0;

    // The hold timers are stepped on last frame's states before those are shifted into fa0 and
    // fb0.
    step_hold_timer(mi.fa, mi.fa0, mi.tfa);
    step_hold_timer(mi.fb, mi.fb0, mi.tfb);

    mi.x0 = mi.x;
    mi.y0 = mi.y;
    mi.fa0 = mi.fa;
    mi.fb0 = mi.fb;

    mi.x = 0;
    mi.y = 0;
    bool left = false, right = false, up = false, down = false, f1 = false, f2 = false;
    // Devices 1 to 4 are merged: any device pressing a direction or button counts.
    for (int32_t d = 1; d <= 4; ++d) {
        left |= x_input(d) == -1;
        right |= x_input(d) == 1;
        up |= y_input(d) == -1;
        down |= y_input(d) == 1;
        f1 |= fire1_input(d) == 1;
        f2 |= fire2_input(d) == 1;
    }
    // Opposite directions on different devices cancel to 0.
    mi.x = (left ? -1 : 0) + (right ? 1 : 0);
    mi.y = (up ? -1 : 0) + (down ? 1 : 0);
    // The mouse's buttons fire only for a press that began over the selected widget.
    mi.fa = (f1 || (settings.mouse_enabled == 1 && mouse->button1 == 1 && mouse->aimed1 != 0)) ? 1 : 0;
    mi.fb = (f2 || (settings.mouse_enabled == 1 && mouse->button2 == 1 && mouse->aimed2 != 0)) ? 1 : 0;

    // Entry mode keeps the selection and returns before the move timers step, so they keep their
    // values until editing ends.
    if (selected_widget && selected_widget->entry_mode == 1) {
        selected_widget->selected = 1;
        return selected_widget;
    }

    // With nothing selected there is nowhere to move from.
    if (selected_widget) {
        // Vertical moves are applied before horizontal ones; the second search starts from the
        // widget the first chose, so a diagonal makes both steps.
        if (mi.y == -1 && mi.ty == 0)
            selected_widget = search(0, -1);
        else if (mi.y == 1 && mi.ty == 0)
            selected_widget = search(0, 1);
        if (mi.x == -1 && mi.tx == 0)
            selected_widget = search(-1, 0);
        else if (mi.x == 1 && mi.tx == 0)
            selected_widget = search(1, 0);
    }

    step_move_timer(mi.x, mi.x0, mi.tx);
    step_move_timer(mi.y, mi.y0, mi.ty);
    if (mi.tx > 0) --mi.tx;
    if (mi.ty > 0) --mi.ty;

    if (selected_widget) selected_widget->selected = 1;
    return selected_widget;
}

t_widget_ptr t_game_mode::search(int32_t dx, int32_t dy) {
    // Needs a selected widget: c is used without a check, and read_menu_input calls this only with
    // one.
    const t_widget_ptr c = selected_widget;
    // With no widget beyond the edge, the current one comes back and the selection stays.
    t_widget_ptr best = c;
    float best_d = 50000.0f;
    float ccx = c->x + 0.5f * c->w, ccy = c->y + 0.5f * c->h;
    for (const auto& w : widgets) {
        if (w == c || w->visible == 0 || w->active == 0) continue;
        // Only widgets wholly past the current widget's edge in that direction count; one
        // overlapping it along that axis is never reached this way.
        bool beyond = (dy == -1 && w->y + w->h <= c->y) || (dy == 1 && w->y >= c->y + c->h) ||
                      (dx == -1 && w->x + w->w <= c->x) || (dx == 1 && w->x >= c->x + c->w);
        if (!beyond) continue;
        float wcx = w->x + 0.5f * w->w, wcy = w->y + 0.5f * w->h;
        // The offset across the direction of travel weighs seven times the offset along it.
        float d = dy != 0 ? hypo(7.0f * (wcx - ccx), wcy - ccy) : hypo(wcx - ccx, 7.0f * (wcy - ccy));
        if (d < best_d) {
            best_d = d;
            best = w;
        }
    }
    return best;
}

int32_t t_game_mode::bc_set_menu(int32_t n) {
    // Code 1 is set mode; the switch happens once the queue reaches this action, after the
    // callback returns.
    game_action_queue->push(1, n);
    return 0;
}

int32_t t_game_mode::bc_widget_edit() {
    // Without a selection nothing happens.
    if (selected_widget) selected_widget->set_entry_mode(1);
    return 0;
}

void t_game_mode::reset_menu_input() {
    t_menu_input& mi = *menu_input;
    mi.x = mi.y = mi.x0 = mi.y0 = mi.tx = mi.ty = 0;
    // A fire button held into the new screen gives no hold event for about 10 frames; otherwise
    // the first step sets these to 0.
    mi.tfa = mi.tfb = 10;
}

void t_game_mode::render() {
    plat::set_tint(light, light, light);
    draw_image(img_background, 0, 0);
    // Widgets draw in list order, later ones over earlier; the pointer goes on top of all.
    for (size_t i = 0; i < widgets.size(); ++i) widgets[i]->render();
    if (settings.mouse_enabled != 0) draw_image(img_arrow, mouse->x, mouse->y);
}
