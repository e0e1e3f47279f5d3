// The base state: counts its steps and never leaves by itself.
#include "core/fsm/state.h"

#include "platform/system.h"
#include "platform/text.h"

std::u16string State::ToString() {
    plat::print(plat::u16_to_utf8(name) + ":" + std::to_string(timer));
    return u"";
}

void State::set_name(const std::u16string& new_name) { name = new_name; }

void State::do_actions() { ++timer; }

State* State::check_conditions() { return nullptr; }

void State::entry_actions() {}

void State::exit_actions() {}

int32_t State::check_name(const std::u16string& other) { return name == other ? 1 : 0; }
