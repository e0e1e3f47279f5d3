// The input devices, the per-side history with its glitch filter, and the mouse.
#include "core/input.h"

#include <gtest/gtest.h>

#include "core/t_settings.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/timing.h"

namespace {

namespace hl = plat::headless;

// settings, p[0] and mouse are globals, so SetUp resets them and a damaged key table from one test
// cannot leak into the next.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless_options opt;
        opt.joysticks = 1;
        plat::init_headless(opt);
        settings = t_settings();
        *p[0] = t_input();
        *mouse = t_mouse();
    }
    void TearDown() override { plat::shutdown(); }
    // Events are scheduled at time 0 so they are already due when the next read asks the back end.
    static void now(hl::event_kind kind, int a = 0, int b = 0, float value = 0) {
        hl::schedule(hl::event{0, kind, a, b, value});
    }
    // Puts joystick 0's x axis where a stick pointing that way would be.
    static void stick_x(int dir) { now(hl::EV_JOY_AXIS, 0, 0, static_cast<float>(dir)); }
};

TEST_F(Input, KeySetsGiveDirectionsAndOppositeKeysCancel) {
    now(hl::EV_KEY_DOWN, 37);  // left arrow, set 1
    EXPECT_EQ(x_input(1), -1);
    EXPECT_EQ(x_input(2), 0);
    now(hl::EV_KEY_DOWN, 39);
    EXPECT_EQ(x_input(1), 0);
    now(hl::EV_KEY_DOWN, 87);  // W: up in set 2
    EXPECT_EQ(y_input(2), -1);
    now(hl::EV_KEY_DOWN, 90);  // Z: down
    EXPECT_EQ(y_input(2), 0);
    // With both keys down, set 1 reports fire1 and set 2 reports fire2, while set 1's fire2 stays
    // 0.
    now(hl::EV_KEY_DOWN, 188);
    now(hl::EV_KEY_DOWN, 86);
    EXPECT_EQ(fire1_input(1), 1);
    EXPECT_EQ(fire2_input(1), 0);
    EXPECT_EQ(fire2_input(2), 1);
}

TEST_F(Input, DamagedKeyCodesAndOtherDevicesReadNothing) {
    // Out-of-range codes, above the table or negative, read as not pressed instead of failing.
    settings.key[0].key_left = 999;
    settings.key[0].button_1 = -7;
    EXPECT_EQ(x_input(1), 0);
    EXPECT_EQ(fire1_input(1), 0);
    now(hl::EV_KEY_DOWN, 38);
    now(hl::EV_KEY_DOWN, 190);
    // Devices 1 and 2 are key sets and 3 is joystick 0; 0, 5 and -1 are no device, and all four
    // read 0 however many keys are down.
    for (int dev : {0, 5, -1, 4}) {  // joystick 1 is not connected
        EXPECT_EQ(x_input(dev), 0) << dev;
        EXPECT_EQ(y_input(dev), 0) << dev;
        EXPECT_EQ(fire1_input(dev), 0) << dev;
        EXPECT_EQ(fire2_input(dev), 0) << dev;
    }
}

// Axis 0 is x and axis 1 is y; a magnitude of exactly 0.5 still reads 0, and 0.51 already reads a
// direction.
TEST_F(Input, JoystickDeadZoneIsInclusive) {
    struct {
        float v;
        int dir;
    } cases[] = {{0.5f, 0}, {-0.5f, 0}, {0.51f, 1}, {-0.51f, -1}, {1.0f, 1}, {0.0f, 0}};
    for (const auto& c : cases) {
        now(hl::EV_JOY_AXIS, 0, 0, c.v);
        now(hl::EV_JOY_AXIS, 0, 1, c.v);
        EXPECT_EQ(x_input(3), c.dir) << c.v;
        EXPECT_EQ(y_input(3), c.dir) << c.v;
    }
    // Joystick button 1 drives fire2; button 0 drives fire1, as the flushjoys test shows.
    now(hl::EV_JOY_DOWN, 0, 1);
    EXPECT_EQ(fire1_input(3), 0);
    EXPECT_EQ(fire2_input(3), 1);
}

// When x1 differs from both neighbours it takes x2's value: (0,1,-1) becomes 0 and (1,0,1) becomes
// 1, while (0,1,1) and (1,1,0) keep x1 because it matches one side.
TEST_F(Input, GlitchFilterErasesADirectionOfOneFrame) {
    // (x2, x1, x0) at the moment of the test, and x1 after it.
    struct {
        int x2, x1, x0, filtered;
    } cases[] = {{0, 1, 0, 0}, {0, 1, -1, 0}, {0, 1, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};
    p[0]->dev = 3;
    for (const auto& c : cases) {
        p[0]->x2 = c.x2;
        p[0]->x1 = c.x1;
        p[0]->y2 = 1;  // the y axis is filtered on its own: (1, 0, 0) keeps 0
        p[0]->y1 = 0;
        stick_x(c.x0);
        read_input(0);
        EXPECT_EQ(p[0]->x0, c.x0);
        EXPECT_EQ(p[0]->x1, c.filtered) << c.x2 << c.x1 << c.x0;
        EXPECT_EQ(p[0]->y1, 0);
    }
}

// update_input_buffer shifts the history before each read. Trace for {1,0,1}: after read two the
// history is (0,1,0) and the lone 1 is erased; read three gives (0,0,1), so x1 ends at 0.
TEST_F(Input, FrameSequencesThroughTheHistory) {
    struct {
        std::vector<int> reads;
        int x1_after;
    } cases[] = {{{1, 0}, 0}, {{1, 1}, 1}, {{1, 0, 1}, 0}};
    for (const auto& c : cases) {
        *p[0] = t_input();
        p[0]->dev = 3;
        for (int dir : c.reads) {
            update_input_buffer(0);
            stick_x(dir);
            read_input(0);
        }
        EXPECT_EQ(p[0]->x1, c.x1_after);
    }
}

TEST_F(Input, ResetClearsHistoryButKeepsDeviceAndKickState) {
    t_input& in = *p[1];
    in = t_input();
    in.dev = 2;
    in.x0 = in.x1 = in.x2 = in.y0 = in.y1 = in.y2 = 1;
    in.fire10 = in.fire11 = in.fire20 = in.fire21 = 1;
    in.angle = 90;
    in.fired = 3;
    in.fire_time = 4;
    in.fire_angle = 5;
    in.fire_z = 6;
    in.atouch = 7;
    in.atouch_time = 8;
    // Only the direction and fire history is cleared; dev, angle and the six counters set above
    // (3+4+5+6+7+8 = 33) survive.
    reset_input_buffer(1);
    EXPECT_EQ(in.x0 | in.x1 | in.x2 | in.y0 | in.y1 | in.y2, 0);
    EXPECT_EQ(in.fire10 | in.fire11 | in.fire20 | in.fire21, 0);
    EXPECT_EQ(in.dev, 2);
    EXPECT_EQ(in.angle, 90);
    EXPECT_EQ(in.fired + in.fire_time + in.fire_angle + in.fire_z + in.atouch + in.atouch_time, 33);
    // The shift moves the fire buttons too.
    in.fire10 = 1;
    update_input_buffer(1);
    EXPECT_EQ(in.fire11, 1);
}

TEST_F(Input, FlushjoysReleasesHeldButtonsAfterTenMilliseconds) {
    now(hl::EV_JOY_DOWN, 0, 0);
    ASSERT_EQ(fire1_input(3), 1);
    int32_t t = plat::millisecs();
    // On the headless clock flushjoys takes exactly 10 ms, and the held button reads released
    // afterwards.
    flushjoys();
    EXPECT_EQ(plat::millisecs() - t, 10);
    EXPECT_EQ(fire1_input(3), 0);
}

TEST_F(Input, MouseReadingsLagOneBehind) {
    now(hl::EV_MOUSE_MOVE, 100, 50);
    // Each read moves the previous x0,y0 into x,y and then samples; after two reads at the same
    // spot both pairs agree, so moved is 0.
    read_mouse();
    read_mouse();
    EXPECT_EQ(mouse->moved, 0);  // standing still
    EXPECT_EQ(mouse->x, 100);
    now(hl::EV_MOUSE_MOVE, 100, 60);
    read_mouse();
    EXPECT_EQ(mouse->moved, 1);  // moved only vertically
    EXPECT_EQ(mouse->y, 50);
    EXPECT_EQ(mouse->y0, 60);

    now(hl::EV_MOUSE_DOWN, 1);
    now(hl::EV_MOUSE_DOWN, 2);
    // button10 and button20 are the fresh samples; button1 and button2 catch up only on the
    // following read.
    read_mouse();
    EXPECT_EQ(mouse->button10, 1);
    EXPECT_EQ(mouse->button1, 0);
    EXPECT_EQ(mouse->button20, 1);
    read_mouse();
    EXPECT_EQ(mouse->button1, 1);
    EXPECT_EQ(mouse->button2, 1);
}

}  // namespace
