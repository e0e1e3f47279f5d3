// The game options and the match options driven through the loop: values step within their
// ranges, EXIT writes them into the settings file where the next start reads them, QUIT TO OS
// ends the program, and the language switch reloads every language table.
#include <gtest/gtest.h>

#include "menus/main/menu_game_options.h"
#include "menus/main/menu_main.h"
#include "menus/main/menu_match_options.h"
#include "menus_test_util.h"
#include "model/lib_data.h"

using namespace menus_test;

namespace {
class Options : public menu_world {
protected:
    // Selects a widget of the screen in front and presses fire 1 (or fire 2) `times` times.
    void fire(const t_widget_ptr& w, int times = 1, int key = KEY_FIRE1) {
        g->fg_mode->selected_widget = w;
        for (int i = 0; i < times; ++i) tap(key);
    }
    std::string ini() { return get(settings_file_name); }
};
}  // namespace

TEST_F(Options, GameOptionsChangeAndSurviveExitAndTheNextStart) {
    open(2);
    auto* s = front<MenuGameOptions>();
    ASSERT_NE(s, nullptr);
    fire(s->w_full_screen);
    fire(s->w_music_volume, 3);  // 40 -> 70
    fire(s->w_mouse);
    fire(s->w_use_flags);
    fire(s->w_audio_driver);   // "headless" -> "auto"
    fire(s->w_music_mode, 3);  // all, shuffled, first track alone, second track alone
    EXPECT_EQ(s->w_full_screen->text, u"ON");
    EXPECT_EQ(s->w_music_volume->text, u"70");
    EXPECT_EQ(s->w_mouse->text, u"OFF");
    EXPECT_EQ(s->w_audio_driver->text, u"AUTOMATIC");
    EXPECT_EQ(s->w_music_mode->text, u"second");
    EXPECT_EQ(menu_music->get_current_track_name(), u"second.ogg");
    EXPECT_FALSE(fs::exists(settings_file_name));  // nothing is written before EXIT

    fire(s->w_exit);
    ASSERT_TRUE(reach<MenuMain>(3));
    const std::string bytes = ini();
    ASSERT_EQ(bytes.size(), 112u);
    EXPECT_EQ(le32_at(bytes, 0), 77);
    EXPECT_EQ(le32_at(bytes, 8), 1);    // full_screen
    EXPECT_EQ(le32_at(bytes, 28), 0);   // use_flags
    EXPECT_EQ(le32_at(bytes, 40), 1);   // music_mode: track 1
    EXPECT_EQ(le32_at(bytes, 44), 70);  // music_vol
    EXPECT_EQ(le32_at(bytes, 52), 0);   // mouse_enabled
    EXPECT_EQ(le32_at(bytes, 60), 0);   // audio_driver

    t_settings next;
    next.read(77);
    EXPECT_EQ(next.full_screen, 1);
    EXPECT_EQ(next.music_vol, 70);
    EXPECT_EQ(next.mouse_enabled, 0);
    EXPECT_EQ(next.use_flags, 0);
    EXPECT_EQ(next.music_mode, 1);
    EXPECT_EQ(next.audio_driver, 0);
}

TEST_F(Options, GameOptionValuesStayInRange) {
    open(2);
    auto* s = front<MenuGameOptions>();
    fire(s->w_music_volume, 8);
    EXPECT_EQ(settings.music_vol, 100);
    fire(s->w_music_volume, 12, KEY_FIRE2);
    EXPECT_EQ(settings.music_vol, 0);
    EXPECT_EQ(s->w_music_volume->text, u"OFF");
    fire(s->w_audio_driver, 3);
    EXPECT_EQ(settings.audio_driver, 0);  // two back ends: 1 -> 0 -> 1 -> 0
    fire(s->w_music_mode, 1, KEY_FIRE2);  // from -2 back to the last track
    EXPECT_EQ(settings.music_mode, 1);
    fire(s->w_music_mode, 1);
    EXPECT_EQ(settings.music_mode, -2);
    EXPECT_EQ(s->w_music_mode->text, u"ALL TRACKS");
}

TEST_F(Options, HoldingFireRepeatsTheVolumeStep) {
    open(2);
    auto* s = front<MenuGameOptions>();
    s->selected_widget = s->w_music_volume;
    at(0, hl::EV_KEY_DOWN, KEY_FIRE1);
    at(15, hl::EV_KEY_UP, KEY_FIRE1);
    run(17);
    // The press, then holds 10 and 14 frames later.
    EXPECT_EQ(settings.music_vol, 70);
}

TEST_F(Options, QuitToOsWritesTheSettingsAndEndsTheLoopWithQuit) {
    open(2);
    auto* s = front<MenuGameOptions>();
    fire(s->w_mouse);
    s->selected_widget = s->w_quit;
    at(0, hl::EV_KEY_DOWN, KEY_FIRE1);
    testing::internal::CaptureStdout();
    bool ended = !run_until([] { return false; }, 5);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ended);
    EXPECT_EQ(g->fg_mode, nullptr);
    EXPECT_NE(out.find("quit\n"), std::string::npos);
    EXPECT_EQ(le32_at(ini(), 52), 0);
}

TEST_F(Options, LanguageSwitchReloadsTheLanguageKeyNamesAndNameTables) {
    open(2);
    auto* s = front<MenuGameOptions>();
    EXPECT_EQ(s->w_language->text, u"ENGLISH");
    EXPECT_EQ(keycode[65 - 1].name, u"A");
    load_team_table(0);
    team_tab[1]->avail = 1;  // as start-up finds data/team_eng.qzt
    fire(s->w_language);
    EXPECT_EQ(settings.language, 1);
    EXPECT_EQ(team_tab[1]->ext, u"esp");
    EXPECT_EQ(team_tab[1]->avail, 0);  // no data/team_esp.qzt
    EXPECT_EQ(s->w_language->text, u"ESPAÑOL");
    EXPECT_EQ(keycode[65 - 1].name, u"ES A");
    EXPECT_EQ(s->w_mouse->text, u"ON");  // the other buttons keep their words until built again

    fire(s->w_exit);
    ASSERT_TRUE(reach<MenuMain>(3));
    EXPECT_EQ(front<MenuMain>()->w_friendly->text, u"AMISTOSO");
    EXPECT_EQ(le32_at(ini(), 56), 1);

    open(2);
    s = front<MenuGameOptions>();
    EXPECT_EQ(s->w_mouse->text, u"SÍ");
    fire(s->w_language);  // wraps round to the first language
    EXPECT_EQ(settings.language, 0);
    EXPECT_EQ(s->w_language->text, u"ENGLISH");
    EXPECT_EQ(keycode[65 - 1].name, u"A");
    EXPECT_EQ(team_tab[1]->avail, 1);
}

TEST_F(Options, MatchOptionsStepWithinRangesAndExitWritesThem) {
    open(3);
    auto* s = front<MenuMatchOptions>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w_screen_mode->text, u"800 x 600");
    fire(s->w_screen_mode, 4);  // 800x600 -> 1600x1200, which this display lacks
    EXPECT_EQ(settings.gr_mode, 6);
    EXPECT_EQ(s->w_screen_mode->text, u"1600 x 1200");
    EXPECT_EQ(s->w_screen_mode->body, 0x666666);
    EXPECT_EQ(s->w_screen_mode_note->visible, 1);
    fire(s->w_screen_mode, 2);  // wraps to 640x400
    EXPECT_EQ(settings.gr_mode, 0);
    EXPECT_EQ(s->w_screen_mode_note->visible, 0);

    fire(s->w_length, 1, KEY_FIRE2);  // 3 minutes back to 10
    EXPECT_EQ(s->w_length->text, u"10 MINUTES");
    fire(s->w_weather, 2);
    EXPECT_EQ(settings.weather_max, 0);
    fire(s->w_substitutions, 2);  // 2 -> 3 -> 4
    EXPECT_EQ(settings.substitutions, 4);
    fire(s->w_bench_size, 2, KEY_FIRE2);  // 5 -> 3 takes the substitutes down with it
    EXPECT_EQ(settings.bench_size, 3);
    EXPECT_EQ(settings.substitutions, 3);
    EXPECT_EQ(s->w_substitutions->text, u"3");
    fire(s->w_substitutions);  // 3 is the most a bench of 3 allows: round to 2
    EXPECT_EQ(settings.substitutions, 2);
    fire(s->w_sound, 9);
    EXPECT_EQ(settings.sound_vol, 10);
    fire(s->w_commentary);
    fire(s->w_auto_replay);

    fire(s->w_exit);
    ASSERT_TRUE(reach<MenuMain>(3));
    const std::string bytes = ini();
    EXPECT_EQ(le32_at(bytes, 4), 0);    // gr_mode
    EXPECT_EQ(le32_at(bytes, 12), 3);   // length: 10 minutes
    EXPECT_EQ(le32_at(bytes, 16), 0);   // weather_max
    EXPECT_EQ(le32_at(bytes, 20), 2);   // substitutions
    EXPECT_EQ(le32_at(bytes, 24), 3);   // bench_size
    EXPECT_EQ(le32_at(bytes, 32), 10);  // sound_vol
    EXPECT_EQ(le32_at(bytes, 36), 0);   // commentary
    EXPECT_EQ(le32_at(bytes, 48), 0);   // auto_replay
}

TEST_F(Options, OptionRowsAreReachedByTheKeysFromTopToBottom) {
    open(3);
    auto* s = front<MenuMatchOptions>();
    std::vector<t_widget_ptr> seen{s->selected_widget};
    for (int i = 0; i < 8; ++i) {
        tap(KEY_DOWN);
        seen.push_back(s->selected_widget);
    }
    EXPECT_EQ(seen,
              (std::vector<t_widget_ptr>{s->w_screen_mode, s->w_length, s->w_weather, s->w_substitutions,
                                         s->w_bench_size, s->w_sound, s->w_commentary, s->w_auto_replay, s->w_exit}));
}
