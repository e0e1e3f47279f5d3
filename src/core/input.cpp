// Reading the key sets, joysticks and mouse, and the per-side input history with its filter.
#include "core/input.h"

#include <cmath>

#include "core/t_settings.h"
#include "platform/input.h"
#include "platform/timing.h"

// Both sides start from a default t_input with dev 0, so they read no direction and no button
// until a device number is stored in dev.
std::array<std::shared_ptr<t_input>, 2> p{std::make_shared<t_input>(), std::make_shared<t_input>()};
std::shared_ptr<t_mouse> mouse = std::make_shared<t_mouse>();

namespace {

// Set 1 maps to settings.key[0] and set 2 to settings.key[1]. Any other number gives nullptr,
// which lets fire1_input and fire2_input fall through to the joystick test.
const t_key_set* key_set(int32_t set) {
    if (set != 1 && set != 2) return nullptr;
    return &settings.key[set - 1];
}

// A stick beyond half way counts; exactly half way, or a value that is no number, does not.
int32_t axis_dir(float v) {
    // The test is a negated comparison so that NaN fails it, since fabs(NaN) > 0.5 is false. For
    // example, 0.6 gives 1, -0.51 gives -1 and 0.5 gives 0.
    if (!(std::fabs(v) > 0.5f)) return 0;
    return v > 0 ? 1 : -1;
}

bool is_joy(int32_t dev) { return dev == 3 || dev == 4; }

// Sides other than 0 and 1 give nullptr, and the buffer functions then do nothing. A side whose
// pointer was reset is recreated with default fields (dev 0) instead of being dereferenced.
t_input* side_input(int32_t side) {
    if (side < 0 || side > 1) return nullptr;
    if (!p[side]) p[side] = std::make_shared<t_input>();
    return p[side].get();
}

}  // namespace

int32_t key_xdir(int32_t set) {
    const t_key_set* k = key_set(set);
    if (!k) return 0;
    // With only left held this is 0 - 1 = -1. With both held it is 1 - 1 = 0.
    return (plat::key_down(k->key_right) ? 1 : 0) - (plat::key_down(k->key_left) ? 1 : 0);
}

int32_t key_ydir(int32_t set) {
    const t_key_set* k = key_set(set);
    if (!k) return 0;
    return (plat::key_down(k->key_down) ? 1 : 0) - (plat::key_down(k->key_up) ? 1 : 0);
}

int32_t x_input(int32_t dev) {
    if (dev == 1 || dev == 2) return key_xdir(dev);
    // Devices 3 and 4 read joystick ports 0 and 1.
    if (is_joy(dev)) return axis_dir(plat::joy_x(dev - 3));
    return 0;
}

int32_t y_input(int32_t dev) {
    if (dev == 1 || dev == 2) return key_ydir(dev);
    if (is_joy(dev)) return axis_dir(plat::joy_y(dev - 3));
    return 0;
}

int32_t fire1_input(int32_t dev) {
    if (const t_key_set* k = key_set(dev)) return plat::key_down(k->button_1) ? 1 : 0;
    if (is_joy(dev)) return plat::joy_down(0, dev - 3) ? 1 : 0;
    return 0;
}

int32_t fire2_input(int32_t dev) {
    if (const t_key_set* k = key_set(dev)) return plat::key_down(k->button_2) ? 1 : 0;
    if (is_joy(dev)) return plat::joy_down(1, dev - 3) ? 1 : 0;
    return 0;
}

// This runs before read_input in the frame. Calling them the other way round would overwrite x0
// before it is shifted, and the filter would then compare the new frame with itself.
void update_input_buffer(int32_t side) {
    t_input* in = side_input(side);
    if (!in) return;
    in->x2 = in->x1;
    in->x1 = in->x0;
    in->y2 = in->y1;
    in->y1 = in->y0;
    in->fire11 = in->fire10;
    in->fire21 = in->fire20;
}

// Example of the filter: x2 = 1, x1 = -1 and x0 = 1 leaves x1 differing from both neighbours, so
// x1 becomes 1. With x0 = -1 instead, the change lasted two frames and x1 stays -1.
void read_input(int32_t side) {
    t_input* in = side_input(side);
    if (!in) return;
    int32_t d = in->dev;
    in->x0 = x_input(d);
    in->y0 = y_input(d);
    in->fire10 = fire1_input(d);
    in->fire20 = fire2_input(d);
    // A direction held for one frame only, between two others, is a glitch: forget it.
    if (in->x1 != in->x0 && in->x1 != in->x2) in->x1 = in->x2;
    if (in->y1 != in->y0 && in->y1 != in->y2) in->y1 = in->y2;
}

void reset_input_buffer(int32_t side) {
    t_input* in = side_input(side);
    if (!in) return;
    in->x0 = in->x1 = in->x2 = 0;
    in->y0 = in->y1 = in->y2 = 0;
    in->fire10 = in->fire11 = in->fire20 = in->fire21 = 0;
}

void flushjoys() {
    for (int port = 0; port < 2; ++port) {
        // Read only so the joystick is sampled before its buttons are cleared.
        (void)axis_dir(plat::joy_x(port));
        (void)axis_dir(plat::joy_y(port));
    }
    // The pause falls between sampling and flushing, so the flush clears whatever the joysticks
    // reported during it.
    plat::delay(10);
    plat::flush_joys();
}

void read_mouse() {
    if (!mouse) mouse = std::make_shared<t_mouse>();
    t_mouse& m = *mouse;
    // The previous reading moves out before the new one is taken, so moved compares two successive
    // calls. On the first call the old fields are 0, so moved is 1 unless the mouse is at (0, 0).
    m.button1 = m.button10;
    m.button2 = m.button20;
    m.button10 = plat::mouse_down(1) ? 1 : 0;
    m.button20 = plat::mouse_down(2) ? 1 : 0;
    m.x = m.x0;
    m.y = m.y0;
    m.x0 = plat::mouse_x();
    m.y0 = plat::mouse_y();
    m.moved = (m.x != m.x0 || m.y != m.y0) ? 1 : 0;
}
