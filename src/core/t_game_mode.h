// The base of every screen and match phase: background, widget list, selection, the menu
// machinery of one frame and the dispatch of widget events to the screen's callbacks by name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/image.h"

class t_widget;
class t_game_mode;

// Menu direction and fire state, merged from every device (one instance, `menu_input`).
class t_menu_input {
public:
    int32_t x = 0, y = 0;    // direction of this frame: -1 left/up, 0, +1 right/down
    int32_t fa = 0, fb = 0;  // fire buttons 1 and 2 down this frame
    int32_t x0 = 0, y0 = 0;  // the previous frame's values
    int32_t fa0 = 0, fb0 = 0;
    int32_t tx = 0, ty = 0;    // move timers in frames: a move is made only at 0
    int32_t tfa = 0, tfb = 0;  // hold timers in frames: a hold event only at 0
};

// One callback of a screen class: its name, parameter kinds ('i' integer, 's' string) and the
// call with the binding's argument strings already converted.
struct t_callback {
    std::string name;
    std::string params;
    std::function<int32_t(t_game_mode&, const std::vector<std::u16string>&)> call;
};

// The callbacks of one screen class, with its base class's table.
class t_callback_table {
public:
    t_callback_table(const t_callback_table* base, std::vector<t_callback> entries)
        : base(base), entries(std::move(entries)) {}
    // By name ignoring letter case: own entries first, then the base classes'; null when none.
    const t_callback* find(std::string_view name) const;

    const t_callback_table* base;
    std::vector<t_callback> entries;
};

namespace callback_detail {
template <class T>
struct arg;
template <>
struct arg<int32_t> {
    static constexpr char kind = 'i';
    static int32_t from(const std::u16string* s);
};
template <>
struct arg<std::u16string> {
    static constexpr char kind = 's';
    static std::u16string from(const std::u16string* s) { return s ? *s : std::u16string(); }
};
template <>
struct arg<const std::u16string&> : arg<std::u16string> {};
}  // namespace callback_detail

// An entry for a member callback of screen class C: bc(name, &C::bc_x). Integer parameters take
// the string-to-int rule, string parameters the string unchanged; a missing argument gives 0 or
// "" and extra arguments are ignored. Virtual callbacks run the screen's own version.
template <class C, class... A>
t_callback bc(std::string name, int32_t (C::*fn)(A...)) {
    t_callback cb;
    cb.name = std::move(name);
    cb.params = std::string{callback_detail::arg<A>::kind...};
    cb.call = [fn](t_game_mode& mode, const std::vector<std::u16string>& args) -> int32_t {
        size_t i = 0;
        [[maybe_unused]] auto take = [&args, &i]() -> const std::u16string* {
            const std::u16string* p = i < args.size() ? &args[i] : nullptr;
            ++i;
            return p;
        };
        // Braced initialisation evaluates the arguments left to right.
        return std::apply([&](auto&&... v) { return (static_cast<C&>(mode).*fn)(v...); },
                          std::tuple<std::decay_t<A>...>{callback_detail::arg<A>::from(take())...});
    };
    return cb;
}

class t_game_mode {
public:
    t_game_mode();
    virtual ~t_game_mode();

    // One frame of the menu machinery: music volume, mouse, navigation, widgets and events.
    virtual void update();
    // Merges the devices, moves the selection and returns the widget to select.
    virtual std::shared_ptr<t_widget> read_menu_input();
    // Queues the switch to mode n.
    virtual int32_t bc_set_menu(int32_t n);
    // Puts the selected widget into entry mode (starts editing a text-entry button).
    virtual int32_t bc_widget_edit();
    // Clears the directions and move timers; both hold timers 10.
    virtual void reset_menu_input();
    // Background, widgets and, with the mouse on, the pointer.
    virtual void render();

    // The base class's callbacks: bc_set_menu and bc_widget_edit.
    static const t_callback_table& callbacks();

    // Runs one binding's callback found by name; a missing one is fatal.
    void dispatch(const std::string& method_name, const std::vector<std::u16string>& args);
    // Adds a widget at the end of the list (drawing and navigation order) and returns it.
    template <class W>
    std::shared_ptr<W> add(std::shared_ptr<W> w) {
        widgets.push_back(w);
        return w;
    }

    plat::image_ptr img_background;
    std::shared_ptr<t_widget> selected_widget;
    std::vector<std::shared_ptr<t_widget>> widgets;
    std::string event_name;
    const t_callback_table* type_id = nullptr;

private:
    std::shared_ptr<t_widget> search(int32_t dx, int32_t dy);
};

using t_game_mode_ptr = std::shared_ptr<t_game_mode>;
