// The DIY design screens, the team editor and the squad sheet driven through the real loop on the
// headless back end: the team browsing world (small invented team files) with the fonts, menu
// backgrounds and board of the generated data, plain kit and emblem pictures in the template
// colours, and the name tables. With TOVU_SHOT_DIR set, shot() writes the frame shown there.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_main.h"
#include "core/t_backgrounds.h"
#include "model/data_kit_styles.h"
#include "model/lib_data.h"
#include "model/t_tactics.h"
#include "platform/video.h"
#include "teams_fixture.h"

namespace editor_test {

namespace fs = std::filesystem;
namespace hl = plat::headless;

// Builds on the team browsing fixture with what the editor screens draw: fonts, board and
// background pictures, kit and emblem pictures, dictionary keys and tactics presets. Each override
// calls the base first, so the base's team files and state exist before anything here is added.
class editor_world : public teams_test::browse_test {
protected:
    // Paths are relative to the current directory, so the pictures land in the same world as the
    // base's team files.
    void write_files() override {
        browse_test::write_files();
        const fs::path built = fs::path(TOVU_BUILD_DIR) / "images";
        fs::create_directories("images");
        // overwrite_existing lets the copy succeed when a file of that name is already there.
        // Without it, copy_file reports an error for an existing target.
        for (const char* f : {"ucode_10.png", "ucode_10.txt", "ucode_14.png", "ucode_14.txt", "board.png", "pieces.png",
                              "number.png", "flags_t.png", "arrow.png"})
            fs::copy_file(built / f, fs::path("images") / f, fs::copy_options::overwrite_existing);
        fs::copy(built / "backgrounds", "images/backgrounds", fs::copy_options::recursive);
        // Kit pictures: shirt in both shirt colours, shorts and socks in their template shades on
        // a transparent ground; emblems in the shirt's first colour.
        std::vector<uint32_t> kit(40 * 60, 0);
        // The kit is a 40 by 60 picture with only columns 8 to 31 painted, so the rest stays
        // transparent. Rows 0 to 25 form the shirt: columns below 20 take the first colour and the
        // rest the second. Rows 26 to 41 form the shorts and rows 42 to 59 the socks. For example,
        // pixel (10, 5) gets 0xFFE20020 and pixel (25, 5) gets 0xFF01FFC6.
        for (int y = 0; y < 60; ++y)
            for (int x = 8; x < 32; ++x) {
                uint32_t c = y < 26 ? (x < 20 ? 0xFFE20020u : 0xFF01FFC6u) : y < 42 ? 0xFFF6FF00u : 0xFF0097EEu;
                // Clears columns 18 to 21 of the sock rows, leaving a transparent gap between the
                // legs. For example, pixel (20, 50) ends up 0.
                if (y >= 42 && x >= 18 && x < 22) c = 0;
                kit[static_cast<size_t>(y * 40 + x)] = c;
            }
        fs::create_directories("images/kit");
        // Every style shares the same kit picture, but each style's standard emblem is 24 + s
        // pixels wide. Tests can therefore tell which style's emblem is shown by its width: style
        // 0 gives 24.
        for (int32_t s = 0; s < KIT_STYLES; ++s) {
            ASSERT_TRUE(plat::save_png("images/kit/" + style_word(s) + ".png", kit.data(), 40, 60));
            picture("images/logos/std/" + style_word(s) + ".png", 24 + s, 24, 0xFFE20020);
        }
        // Only these four codes get a small flag. Any other country or nationality code, such as
        // "QQQ", finds no picture.
        for (const char* code : {"zam", "kes", "uef", "cus"})
            picture(std::string("images/flags/small/") + code + ".png", 22, 14, 0xFF3050C0);
    }

    void SetUp() override {
        browse_test::SetUp();
        // Each key maps to itself, so a screen shows the key's own words and tests can find
        // buttons and labels by those words.
        for (const char16_t* key : {u"SELECT DIY COMPETITION TYPE",
                                    u"LEAGUE",
                                    u"CUP",
                                    u"TOURNAMENT",
                                    u"DIY COMPETITION",
                                    u"CONTINUE",
                                    u"YOU ARE ABOUT TO LOSE YOUR CURRENT DIY COMPETITION",
                                    u"DIY LEAGUE",
                                    u"DESIGN DIY LEAGUE",
                                    u"SEASON",
                                    u"PITCH TYPE",
                                    u"TIME",
                                    u"DAY",
                                    u"NIGHT",
                                    u"NUMBER OF TEAMS",
                                    u"PLAY EACH TEAM",
                                    u"POINTS FOR A WIN",
                                    u"DIY CUP",
                                    u"DESIGN DIY CUP",
                                    u"AWAY GOALS",
                                    u"ROUNDS",
                                    u"TEAMS",
                                    u"DESCRIPTION",
                                    u"FINAL",
                                    u"SEMI-FINAL",
                                    u"QUARTER-FINAL",
                                    u"FIRST ROUND",
                                    u"SECOND ROUND",
                                    u"THIRD ROUND",
                                    u"ONE LEG",
                                    u"TWO LEGS",
                                    u"NO EXTRA TIME",
                                    u"EXTRA TIME",
                                    u"EXTRA TIME IF REPLAY",
                                    u"NO PENALTIES",
                                    u"PENALTIES",
                                    u"PENALTIES IF REPLAY",
                                    u"OFF",
                                    u"AFTER 90 MINS",
                                    u"AFTER EXTRA TIME",
                                    u"JANUARY",
                                    u"FEBRUARY",
                                    u"MARCH",
                                    u"APRIL",
                                    u"MAY",
                                    u"JUNE",
                                    u"JULY",
                                    u"AUGUST",
                                    u"SEPTEMBER",
                                    u"OCTOBER",
                                    u"NOVEMBER",
                                    u"DECEMBER",
                                    u"FROZEN",
                                    u"MUDDY",
                                    u"WET",
                                    u"SOFT",
                                    u"NORMAL",
                                    u"DRY",
                                    u"HARD",
                                    u"SNOWED",
                                    u"WHITE",
                                    u"RANDOM",
                                    u"CITY",
                                    u"STADIUM",
                                    u"COUNTRY",
                                    u"COACH",
                                    u"STYLE",
                                    u"SHIRT",
                                    u"SHORTS",
                                    u"SOCKS",
                                    u"HOME KIT",
                                    u"AWAY KIT",
                                    u"THIRD KIT",
                                    u"1ST CHANGE KIT",
                                    u"2ND CHANGE KIT",
                                    u"NEW KIT",
                                    u"DELETE KIT",
                                    u"SAVE",
                                    u"PLAYERS",
                                    u"SWEEP",
                                    u"USER",
                                    u"DEFEND",
                                    u"ATTACK"})
            dictionary->map[key] = key;
        // These keys, comment part included, are also mapped to themselves like the keys above.
        for (const char16_t* key :
             {u"G // code for: GOALKEEPER", u"RB // code for: RIGHT BACK", u"LB // code for: LEFT BACK",
              u"D // code for: DEFENDER", u"RW // code for: RIGHT WING", u"LW // code for: LEFT WING",
              u"M // code for: MIDFIELD", u"A // code for: ATTACK", u"P // 1 letter code for: PASSING",
              u"V // 1 letter code for: SHOOTING", u"H // 1 letter code for: HEADING",
              u"T // 1 letter code for: TACKLING", u"C // 1 letter code for: BALL CONTROL",
              u"S // 1 letter code for: SPEED", u"F // 1 letter code for: FINISHING"})
            dictionary->map[key] = key;
        // The name tables are filled only after the dictionary holds every key above.
        set_tactics_names();
        set_player_types();
        set_pitch_types();
        set_months_names();
        // Slot k of the presets is formation k; the user slots start as the 4-4-2.
        for (size_t k = 0; k < tactics_array.size(); ++k) {
            tactics_array[k] = std::make_shared<t_tactics>();
            // Slots 0 to 11 are based on the preset of the same number, and every later slot on
            // preset 0. For example, slot 3 gives the row order 0 1 2 3 6 4 5 7 8 9 10 that the
            // tests expect.
            tactics_array[k]->based_on = k < 12 ? static_cast<int32_t>(k) : 0;
        }
        // The two character tables are loaded alongside the font pictures of the same sizes, 10
        // and 14.
        load_ucode_table(10);
        load_ucode_table(14);
        img_ucode10 = load_image("images", "ucode_10.png", 1, 0x0000FF);
        img_ucode14 = load_image("images", "ucode_14.png", 1, 0x0000FF);
        img_arrow = load_image("images", "arrow.png", 1, 0x0000FF);
        // A fresh set of backgrounds for each test; TearDown releases it.
        backgrounds = std::make_shared<t_backgrounds>();
        // The pointer stays off the screens' buttons unless a test clicks.
        hl::schedule({plat::present_count(), hl::EV_MOUSE_MOVE, 1000, 5});
    }
    // Releases the shared pictures, backgrounds and tactics slots before the base tears its world
    // down, so no test sees what an earlier one loaded.
    void TearDown() override {
        backgrounds.reset();
        img_ucode10.reset();
        img_ucode14.reset();
        img_arrow.reset();
        for (auto& t : tactics_array) t.reset();
        browse_test::TearDown();
    }

    // Writes the frame just shown to $TOVU_SHOT_DIR/name.png when the variable is set.
    static void shot(const std::string& name) {
        // When the variable is unset, getenv returns null and nothing is written. Otherwise the
        // file is the folder joined with name plus ".png".
        if (const char* d = std::getenv("TOVU_SHOT_DIR")) plat::save_frame_png(std::string(d) + "/" + name + ".png");
    }

    // Fire 1 or fire 2 of key set 1 pressed on the selected widget and released.
    static constexpr int KEY_FIRE1 = 188, KEY_FIRE2 = 190;
    // The key goes down on the current frame and up held_frames later, and the loop runs one frame
    // past that so the release is handled. For example, at present count 200 with one frame held:
    // down at 200, up at 201, and 2 frames are run.
    void press(int key, int held_frames = 1) {
        int start = plat::present_count();
        hl::schedule({start, hl::EV_KEY_DOWN, key});
        hl::schedule({start + held_frames, hl::EV_KEY_UP, key});
        run(held_frames + 1);
    }
    void fire_on(const std::shared_ptr<t_widget>& w, int key = KEY_FIRE1, int held_frames = 1) {
        // Sets the selection directly instead of walking to the widget with keys, so the press
        // acts on w wherever it sits.
        g->fg_mode->selected_widget = w;
        press(key, held_frames);
    }

    // A team of the fixture's files loaded as the team choice does, made team[0].
    std::shared_ptr<t_team> load(const std::u16string& ext, int32_t number) {
        auto t = std::make_shared<t_team>();
        t->ext = ext;
        t->number = number;
        // ext picks the team file and number the team within it, as the team choice fills them in
        // before loading.
        load_team(*t);
        // Faces are built after loading because the editor's rows show them.
        for (const auto& p : t->players) p->create_face();
        // Copies the team file to its backup path, so a later SAVE finds a backup to work with.
        backup_file(team_file_path(ext), team_backup_path(ext));
        team[0] = t;
        // Cleared last, so the editor opens with SAVE grey until something is changed.
        menu->modified = 0;
        return t;
    }
};

}  // namespace editor_test
