// Keyboard, typed characters, mouse, joysticks and the quit request: headless scripts, and the
// SDL back end's own event translation fed with pushed SDL events.
#include "platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/io_internal.h"
#include "platform/video.h"

namespace {

using plat::headless::event;
namespace hl = plat::headless;

// Each test gets a fresh headless back end with one joystick, and TearDown shuts it down so no
// key, button or scheduled event carries over to the next test.
class HeadlessInput : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless_options opt;
        opt.joysticks = 1;
        plat::init_headless(opt);
    }
    void TearDown() override { plat::shutdown(); }
    // Schedules the event for frame 0, which has already begun, and the reads pump due events
    // themselves, so the very next read sees it with no present in between.
    static void now(hl::event_kind kind, int a = 0, int b = 0, float value = 0) {
        hl::schedule(event{0, kind, a, b, value});
    }
};

TEST_F(HeadlessInput, PressIsCountedOnceAndHeldUntilReleased) {
    now(hl::EV_KEY_DOWN, 65);
    EXPECT_EQ(plat::key_hit(65), 1);
    // key_hit returns the number of presses since the last key_hit of that key and then resets it
    // to zero, while key_down only reports whether the key is held and leaves the state alone.
    EXPECT_EQ(plat::key_hit(65), 0);  // reading cleared the count
    EXPECT_EQ(plat::key_down(65), 1);
    EXPECT_EQ(plat::key_down(65), 1);
    now(hl::EV_KEY_UP, 65);
    EXPECT_EQ(plat::key_down(65), 0);
    EXPECT_EQ(plat::key_hit(65), 0);

    // Two presses between reads count two.
    now(hl::EV_KEY_DOWN, 32);
    now(hl::EV_KEY_UP, 32);
    now(hl::EV_KEY_DOWN, 32);
    // Each down counts, even with an up between them: down, up, down gives 2.
    EXPECT_EQ(plat::key_hit(32), 2);
}

TEST_F(HeadlessInput, FlushMakesAHeldKeyReadUpUntilPressedAgain) {
    now(hl::EV_KEY_DOWN, 13);  // Enter also types 13
    now(hl::EV_CHAR, 'a');
    EXPECT_EQ(plat::key_down(13), 1);
    // The flush clears held keys, pending hit counts and the typed-character queue; a key still
    // held stays up until it is released and pressed again.
    plat::flush_keys();
    EXPECT_EQ(plat::key_down(13), 0);
    EXPECT_EQ(plat::key_hit(13), 0);
    EXPECT_EQ(plat::get_char(), 0);
    EXPECT_EQ(plat::key_down(13), 0);  // still physically held, but no new press
    now(hl::EV_KEY_UP, 13);
    now(hl::EV_KEY_DOWN, 13);
    EXPECT_EQ(plat::key_down(13), 1);
    EXPECT_EQ(plat::key_hit(13), 1);
}

TEST_F(HeadlessInput, TypedCharactersComeInOrderWithTheControlKeys) {
    now(hl::EV_CHAR, 'X');
    // Backspace (8) and Escape (27) enter the character queue in arrival order among text events,
    // while 65 adds nothing; a character above 0xFF such as 0x20AC comes through unchanged, and 0
    // means the queue is empty.
    now(hl::EV_KEY_DOWN, 8);
    now(hl::EV_KEY_DOWN, 27);
    now(hl::EV_KEY_DOWN, 65);  // a letter key types through the text events only
    now(hl::EV_CHAR, 0x20AC);
    EXPECT_EQ(plat::get_char(), 'X');
    EXPECT_EQ(plat::get_char(), 8);
    EXPECT_EQ(plat::get_char(), 27);
    EXPECT_EQ(plat::get_char(), 0x20AC);
    EXPECT_EQ(plat::get_char(), 0);
}

TEST_F(HeadlessInput, FocusLossReleasesKeysButtonsAndJoystickButtons) {
    now(hl::EV_KEY_DOWN, 164);
    now(hl::EV_KEY_DOWN, 37);
    now(hl::EV_MOUSE_DOWN, 1);
    now(hl::EV_JOY_DOWN, 0, 0);
    ASSERT_EQ(plat::key_down(164), 1);
    ASSERT_EQ(plat::key_down(18), 1);  // the generic Alt follows the left one
    // Losing focus releases every held key, including generic modifiers, every mouse button and
    // every joystick button.
    now(hl::EV_FOCUS_LOST);
    EXPECT_EQ(plat::key_down(164), 0);
    EXPECT_EQ(plat::key_down(18), 0);
    EXPECT_EQ(plat::key_down(37), 0);
    EXPECT_EQ(plat::mouse_down(1), 0);
    EXPECT_EQ(plat::joy_down(0, 0), 0);
}

TEST_F(HeadlessInput, GenericModifierStaysDownWhileEitherSideIs) {
    now(hl::EV_KEY_DOWN, 160);
    now(hl::EV_KEY_DOWN, 161);
    now(hl::EV_KEY_UP, 160);
    // 16 is the generic key of both sides 160 and 161: it stays down while either side is held and
    // reads up only when both are released.
    EXPECT_EQ(plat::key_down(16), 1);
    // Pressing the second side while the first is held adds no press to the generic key.
    EXPECT_EQ(plat::key_hit(16), 1);  // one press of the generic key while held through
    now(hl::EV_KEY_UP, 161);
    EXPECT_EQ(plat::key_down(16), 0);
}

TEST_F(HeadlessInput, KeyCodesOutsideTheTableReadZero) {
    // Codes outside 0..255 are ignored in events and read 0 when queried, negative ones included.
    now(hl::EV_KEY_DOWN, 300);
    now(hl::EV_KEY_DOWN, -4);
    for (int k : {-1, -4, 256, 300, 100000}) {
        EXPECT_EQ(plat::key_down(k), 0) << k;
        EXPECT_EQ(plat::key_hit(k), 0) << k;
    }
}

TEST_F(HeadlessInput, MouseButtonsAreNumberedLeftRightMiddle) {
    now(hl::EV_MOUSE_MOVE, 320, 200);
    now(hl::EV_MOUSE_DOWN, 2);
    EXPECT_EQ(plat::mouse_x(), 320);
    EXPECT_EQ(plat::mouse_y(), 200);
    EXPECT_EQ(plat::mouse_down(1), 0);
    EXPECT_EQ(plat::mouse_down(2), 1);
    EXPECT_EQ(plat::mouse_down(3), 0);
    EXPECT_EQ(plat::mouse_down(0), 0);
    EXPECT_EQ(plat::mouse_down(4), 0);
    now(hl::EV_MOUSE_UP, 2);
    EXPECT_EQ(plat::mouse_down(2), 0);
}

TEST_F(HeadlessInput, JoysticksReadCentredWhenMissingAndFlushReleasesButtons) {
    EXPECT_EQ(plat::joy_count(), 1);
    now(hl::EV_JOY_AXIS, 0, 0, -1.0f);
    now(hl::EV_JOY_AXIS, 0, 1, 0.25f);
    // In joystick events a is the port and b is the button or axis (axis 0 is x, axis 1 is y),
    // while joy_down takes the button first and the port second, so this press reads as
    // joy_down(1, 0).
    now(hl::EV_JOY_DOWN, 0, 1);
    EXPECT_EQ(plat::joy_x(0), -1.0f);
    EXPECT_EQ(plat::joy_y(0), 0.25f);
    EXPECT_EQ(plat::joy_down(1, 0), 1);
    plat::flush_joys();
    EXPECT_EQ(plat::joy_down(1, 0), 0);
    EXPECT_EQ(plat::joy_x(0), -1.0f);  // the stick is a position, not a press
    // With one joystick, ports 1, 2 and -1 do not exist: their sticks read centred and their
    // buttons read up.
    for (int port : {1, 2, -1}) {
        EXPECT_EQ(plat::joy_x(port), 0.0f);
        EXPECT_EQ(plat::joy_y(port), 0.0f);
        EXPECT_EQ(plat::joy_down(0, port), 0);
    }
}

TEST_F(HeadlessInput, QuitRequestIsLatchedUntilRead) {
    EXPECT_FALSE(plat::app_terminate());
    now(hl::EV_QUIT);
    // The quit request stays set until app_terminate reads it once; the next read returns false.
    EXPECT_TRUE(plat::app_terminate());
    EXPECT_FALSE(plat::app_terminate());
}

TEST_F(HeadlessInput, EventsWaitForTheirFrame) {
    plat::open_surface(64, 48);
    // Frame numbers count presents: the frame-1 character arrives after the first present, and the
    // frame-2 key only after the second.
    hl::schedule(event{2, hl::EV_KEY_DOWN, 68});
    hl::schedule(event{1, hl::EV_CHAR, 'd'});
    EXPECT_EQ(plat::get_char(), 0);
    plat::present();
    EXPECT_EQ(plat::get_char(), 'd');
    EXPECT_EQ(plat::key_down(68), 0);
    plat::present();
    EXPECT_EQ(plat::key_down(68), 1);
}

// A press released before any read saw it (a tap) reads held for one whole frame; taps within
// one frame read held in every other frame. Each case lists the events of frames and what one
// key, mouse button or joystick button reads in each frame: '1' held, '0' up, '-' not read (the
// frame only pumps events).
TEST_F(HeadlessInput, TapsBetweenFramesReadHeldForOneFrameEach) {
    struct source {
        const char* name;
        hl::event_kind down, up;
        int a, b;
        int (*read)();
    };
    // Each source names its down and up event kinds, the event arguments a and b, and a reader for
    // the same key or button.
    const source sources[] = {
        {"key", hl::EV_KEY_DOWN, hl::EV_KEY_UP, 188, 0, [] { return plat::key_down(188); }},
        {"mouse", hl::EV_MOUSE_DOWN, hl::EV_MOUSE_UP, 1, 0, [] { return plat::mouse_down(1); }},
        {"joystick", hl::EV_JOY_DOWN, hl::EV_JOY_UP, 0, 1, [] { return plat::joy_down(1, 0); }},
    };
    // A step is one event: its frame, counted from the start of the case, and whether it is a
    // press or a release.
    struct step {
        int frame;
        bool down;
    };
    struct tap_case {
        const char* what;
        std::vector<step> events;
        const char* reads;
    };
    // n press and release pairs, all in frame 0.
    auto taps = [](int n) {
        std::vector<step> v;
        for (int i = 0; i < n; ++i) v.insert(v.end(), {{0, true}, {0, false}});
        return v;
    };
    // For example, "two taps" reads 10100: held in frame 0, up in frame 1, held again in frame 2
    // for the second tap, then up; "-10" shows that a tap pumped but not read survives one frame,
    // while "--00" shows that it does not survive two; of 20 taps, only eight ever read held.
    const tap_case cases[] = {
        {"held over frames", {{0, true}, {2, false}}, "1100"},
        {"one tap", taps(1), "100"},
        {"two taps", taps(2), "10100"},
        {"press, release, press", {{0, true}, {0, false}, {0, true}}, "1011"},
        {"released and pressed again", {{0, true}, {1, false}, {1, true}}, "1011"},
        {"held, then a tap", {{0, true}, {1, false}, {1, true}, {1, false}}, "1010"},
        {"a tap read the frame after", taps(1), "-10"},
        {"a tap nobody read in time", taps(1), "--00"},
        {"taps are bounded", taps(20), "1010101010101010000"},
    };
    plat::open_surface(64, 48);
    for (const source& src : sources)
        for (const tap_case& c : cases) {
            SCOPED_TRACE(std::string(src.name) + ": " + c.what);
            // Clears the input state before each case so that taps left over from the previous
            // case are not read in this one.
            plat::detail::reset_input_state(1);
            // The present count keeps growing across cases, so each case's frames are scheduled
            // relative to where it starts.
            const int start = plat::present_count();
            for (step e : c.events) hl::schedule(event{start + e.frame, e.down ? src.down : src.up, src.a, src.b});
            std::string got;
            for (const char* r = c.reads; *r; ++r) {
                if (*r == '-') {
                    plat::pump_events();
                    got += '-';
                } else {
                    const int first = src.read();
                    // Reading twice checks that a read within a frame consumes nothing: a tap
                    // reads held for the whole frame.
                    EXPECT_EQ(src.read(), first) << "a second read in frame " << got.size();
                    got += first ? '1' : '0';
                }
                plat::present();
            }
            EXPECT_EQ(got, c.reads);
            // Drops any event of this case that has not yet been delivered.
            hl::clear_schedule();
        }
}

TEST_F(HeadlessInput, FlushesAndForgettingTapsDropTapsButKeepHeldButtons) {
    plat::open_surface(64, 48);
    for (int key : {65, 66}) {
        now(hl::EV_KEY_DOWN, key);
        now(hl::EV_KEY_UP, key);
    }
    now(hl::EV_MOUSE_DOWN, 1);
    now(hl::EV_MOUSE_UP, 1);
    now(hl::EV_JOY_DOWN, 0, 0);
    now(hl::EV_JOY_UP, 0, 0);
    now(hl::EV_KEY_DOWN, 67);
    // forget_taps drops pending taps of keys, mouse buttons and joystick buttons, but a key that
    // is really held stays down.
    plat::forget_taps();
    EXPECT_EQ(plat::key_down(65), 0);
    EXPECT_EQ(plat::mouse_down(1), 0);
    EXPECT_EQ(plat::joy_down(0, 0), 0);
    EXPECT_EQ(plat::key_down(67), 1);  // still held
    EXPECT_EQ(plat::key_hit(66), 1);   // a forgotten tap still counts as a hit

    now(hl::EV_KEY_DOWN, 68);
    now(hl::EV_KEY_UP, 68);
    now(hl::EV_JOY_DOWN, 0, 1);
    now(hl::EV_JOY_UP, 0, 1);
    // The flushes also drop pending taps, here key 68 and button 1 on port 0.
    plat::flush_keys();
    plat::flush_joys();
    EXPECT_EQ(plat::key_down(68), 0);
    EXPECT_EQ(plat::joy_down(1, 0), 0);
}

TEST_F(HeadlessInput, APressAfterAWaitForReleaseReadsHeldWithinTheSameFrame) {
    // The match pause: P read held, released, and pressed again, all within one frame.
    plat::open_surface(64, 48);
    now(hl::EV_KEY_DOWN, 80);
    EXPECT_EQ(plat::key_down(80), 1);
    now(hl::EV_KEY_UP, 80);
    plat::forget_taps();
    EXPECT_EQ(plat::key_down(80), 0);
    now(hl::EV_KEY_DOWN, 80);
    // A new press after forget_taps reads held at once, in the same frame, without waiting for a
    // present.
    EXPECT_EQ(plat::key_down(80), 1);
}

TEST_F(HeadlessInput, BusyWaitWithinAFrameDrainsLaterEvents) {
    // An event for a later frame is held back ...
    hl::schedule(event{5, hl::EV_KEY_DOWN, 40});
    EXPECT_EQ(plat::key_down(40), 0);
    // ... but a wait spinning in one frame gets it rather than waiting for ever.
    int polls = 0;
    while (!plat::key_down(40)) ++polls;
    EXPECT_GT(polls, 1000);
}

TEST(HeadlessInputDeathTest, SpinningWithNothingScriptedStopsLoudly) {
    // With nothing scheduled, endless reads end the process with code 255 and the message
    // "Headless run stuck" instead of hanging.
    EXPECT_EXIT(
        {
            plat::init_headless();
            for (;;) plat::key_down(27);
        },
        ::testing::ExitedWithCode(255), "Headless run stuck");
}

TEST(JoystickAxis, NormalisationReachesBothEndsExactly) {
    EXPECT_EQ(plat::detail::normalise_axis(-32768), -1.0f);
    EXPECT_EQ(plat::detail::normalise_axis(32767), 1.0f);
    EXPECT_EQ(plat::detail::normalise_axis(0), 0.0f);
    // -16384 maps to exactly -0.5, so the negative side scales by 32768; 16384 lands just above
    // 0.5, so the positive side scales by 32767 and 32767 reaches 1.
    EXPECT_EQ(plat::detail::normalise_axis(-16384), -0.5f);
    EXPECT_GT(plat::detail::normalise_axis(16384), 0.5f);
}

// The SDL back end with SDL's dummy drivers: pushed events go through the real translation.
class SdlInput : public ::testing::Test {
protected:
    void SetUp() override {
        // The dummy drivers let the SDL back end start with no display and no sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        plat::init_sdl();
    }
    void TearDown() override { plat::shutdown(); }
    // Pushes a key event straight onto SDL's queue; repeat marks an auto-repeat.
    static void key(SDL_Scancode sc, bool down, int repeat = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        e.key.repeat = static_cast<Uint8>(repeat);
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlInput, ScancodesBecomeVirtualKeysAndRepeatsAreNoPresses) {
    struct {
        SDL_Scancode sc;
        int vk;
    } cases[] = {{SDL_SCANCODE_A, 65},       {SDL_SCANCODE_Z, 90},        {SDL_SCANCODE_0, 48},
                 {SDL_SCANCODE_9, 57},       {SDL_SCANCODE_F1, 112},      {SDL_SCANCODE_F12, 123},
                 {SDL_SCANCODE_LEFT, 37},    {SDL_SCANCODE_DOWN, 40},     {SDL_SCANCODE_COMMA, 188},
                 {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_LALT, 164},
                 {SDL_SCANCODE_KP_5, 101},   {SDL_SCANCODE_SPACE, 32}};
    // Letters and digits map to their ASCII codes, F1..F12 to 112..123, the arrows to 37..40,
    // keypad Enter to Return's 13 and keypad 5 to 101.
    for (const auto& c : cases) {
        key(c.sc, true);
        EXPECT_EQ(plat::key_hit(c.vk), 1) << c.vk;
        EXPECT_EQ(plat::key_down(c.vk), 1) << c.vk;
        key(c.sc, false);
        EXPECT_EQ(plat::key_down(c.vk), 0) << c.vk;
    }
    key(SDL_SCANCODE_RETURN, true);
    plat::flush_keys();
    key(SDL_SCANCODE_RETURN, true, 1);  // auto-repeat of the key held through the flush
    EXPECT_EQ(plat::key_down(13), 0);
    EXPECT_EQ(plat::key_hit(13), 0);
    EXPECT_EQ(plat::get_char(), 13);  // but it still types
}

TEST_F(SdlInput, TextMouseFocusAndQuit) {
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, "\xC3\xA9\xF0\x9F\x98\x80z", sizeof t.text.text);  // é, an emoji, z
    SDL_PushEvent(&t);
    // UTF-8 text is split into characters: é becomes 0xE9 and the 4-byte emoji is not queued.
    EXPECT_EQ(plat::get_char(), 0xE9);
    EXPECT_EQ(plat::get_char(), 'z');  // beyond 16 bits: dropped
    EXPECT_EQ(plat::get_char(), 0);

    struct {
        Uint8 sdl;
        int game;
    } buttons[] = {{SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 3}};
    // SDL's left, right and middle buttons become 1, 2 and 3, and the button event also sets the
    // mouse position.
    for (const auto& b : buttons) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = b.sdl;
        e.button.x = 10;
        e.button.y = 20;
        SDL_PushEvent(&e);
        EXPECT_EQ(plat::mouse_down(b.game), 1) << b.game;
        EXPECT_EQ(plat::mouse_x(), 10);
        e.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&e);
        EXPECT_EQ(plat::mouse_down(b.game), 0) << b.game;
    }

    key(SDL_SCANCODE_W, true);
    SDL_Event f{};
    f.type = SDL_WINDOWEVENT;
    f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&f);
    // The window's focus-lost event releases the key held on W (87).
    EXPECT_EQ(plat::key_down(87), 0);

    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    // SDL_QUIT sets the same latched request as the headless quit event.
    EXPECT_TRUE(plat::app_terminate());
    EXPECT_FALSE(plat::app_terminate());
}

}  // namespace
