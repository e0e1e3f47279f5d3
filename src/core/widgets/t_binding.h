// One event binding of a widget: the event, the screen callback to call and its arguments.
#pragma once

#include <memory>
#include <string>
#include <vector>

class t_binding {
public:
    std::string event_name;   // "on_update", "fire1_down", "fire1_hold", "fire1_up", "fire2_..."
    std::string method_name;  // the screen's callback, found by name ignoring letter case
    std::vector<std::u16string> method_arguments;
};

using t_binding_ptr = std::shared_ptr<t_binding>;
