// Entering and leaving the tactics editor, the two warnings, saving, loading and importing.
#include <gtest/gtest.h>

#include <set>

#include "core/widgets/t_message_box.h"
#include "model/data_tactics_files.h"
#include "tactics_editor/lib_tactics_editor.h"
#include "tactics_editor/t_menu_save_tactics.h"
#include "tactics_editor/t_menu_select_tactics_to_edit.h"
#include "tactics_editor/t_menu_tactics_import.h"
#include "tactics_editor/t_menu_tactics_load.h"
#include "tactics_editor_fixture.h"

using tactics_test::editor_world;
using tactics_test::get;
using tactics_test::put;

namespace {

namespace fs = std::filesystem;

// Adds three helpers to the editor world: an edit that the undo stack counts, a comparison of the
// four tactics fields the screens change, and a reader for the text of the screen's message box.
class leaving_test : public editor_world {
protected:
    // One edit: a snapshot on the stack and a target moved.
    void edit() {
        auto& e = editor();
        // The snapshot is pushed before the target changes, so it holds the state before the move
        // and each call adds exactly one undo entry; two calls leave a stack of size 2.
        e.push_undo_stack();
        // Place 1 in zone 17, the centre zone the editor opens on; {476, 600} is the value later
        // tests look for to prove the edit survived or was dropped.
        menu->edited_tactics->target[1][17] = {476, 600};
    }
    bool same(const t_tactics& a, const t_tactics& b) {
        // Two tactics count as the same when target, pairs, based_on and name all match; the tests
        // use this to show that a screen left the working copy or a slot untouched.
        return a.target == b.target && a.pairs == b.pairs && a.based_on == b.based_on && a.name == b.name;
    }
    // The text of the screen's message box, "<none>" without one.
    std::u16string message_box() {
        // Only a visible message box counts, so a hidden one left among the widgets does not hide
        // a missing message.
        for (auto& w : front<t_game_mode>()->widgets)
            if (dynamic_cast<t_message_box*>(w.get()) && w->visible) return w->text;
        return u"<none>";
    }
};

TEST_F(leaving_test, TheSlotChoiceStartsAFreshEditAndExitGoesBack) {
    open(1);
    // From mode 1 the dispatch opens the slot choice, mode 69, after two frames.
    front<t_game_mode>()->dispatch("bc_edit_tactics", {});
    run(2);
    ASSERT_EQ(mode(), 69);
    auto& s = *front<t_menu_select_tactics_to_edit>();
    EXPECT_EQ(s.selected_widget->text, u"USER 1");
    EXPECT_EQ(s.selected_widget->y, 200);
    EXPECT_EQ(widget(u"USER 6")->y, 575);
    // FLIP is cleared before a slot is chosen, so the FLIP OFF text below shows that entering the
    // editor keeps the last value instead of resetting it.
    menu->tactics_flip = 0;
    click(u"USER 3");
    ASSERT_EQ(mode(), 70);
    // The slot buttons map USER n to slot 11 + n: USER 3 is slot 14, USER 1 is 12 and USER 5 is 16
    // in the tests below.
    EXPECT_EQ(menu->tactics_to_edit, 14);
    EXPECT_TRUE(menu->tactics_undo->empty());
    EXPECT_TRUE(same(*menu->edited_tactics, *tactics_array[14]));
    EXPECT_EQ(editor().w_flip->text, u"FLIP OFF") << "FLIP keeps its last value";
    click(u"SAVE/EXIT");
    EXPECT_EQ(mode(), 1) << "nothing changed: no warning";
    // With status 1, EXIT on the slot screen leads to mode 15 instead of back to mode 1.
    menu->status = 1;
    open(69);
    click(u"EXIT");
    EXPECT_EQ(mode(), 15);
}

TEST_F(leaving_test, SaveExitWarnsAfterChangesAndItsExitKeepsThemInTheSlot) {
    enter(12);
    const std::u16string name = tactics_name[12];
    edit();
    click(u"SAVE/EXIT");
    // Mode 71 is the save warning; it opens with SAVE selected.
    ASSERT_EQ(mode(), 71);
    EXPECT_EQ(front<t_game_mode>()->selected_widget->text, u"SAVE");
    EXPECT_EQ(widget(u"TACTICS HAVE BEEN CHANGED")->body, 0xDC0000);
    // EXIT on the warning keeps the edit in slot 12 in memory only: the name is unchanged and no
    // .TAC file appears.
    click(u"EXIT");
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(tactics_array[12]->target[1][17], (t_vec2d{476, 600}));
    EXPECT_EQ(tactics_name[12], name);
    EXPECT_FALSE(fs::exists("tactics/" + plat::u16_to_utf8(name) + ".TAC")) << "no file is written";

    // The next edit of that slot starts from the kept tactics with an empty stack.
    enter(12);
    EXPECT_EQ(menu->edited_tactics->target[1][17], (t_vec2d{476, 600}));
    EXPECT_EQ(editor().w_undo->active, 0);
}

TEST_F(leaving_test, AbortWarnsAfterChangesContinueDropsThemAbortGoesBackWithEverything) {
    enter(12);
    // The status decides where leaving goes: with 2 the editor returns to mode 15.
    menu->status = 2;  // as if the line-up screen of a competition had opened the editor
    const t_tactics slot_before = *tactics_array[12];
    edit();
    edit();
    click(u"ABORT");
    ASSERT_EQ(mode(), 73);
    EXPECT_EQ(widget(u"EDITED TACTICS WILL BE LOST")->y, 260);
    // ABORT on the warning returns to the board with both undo entries intact, so nothing is lost
    // by asking.
    click(u"ABORT");
    ASSERT_EQ(mode(), 70);
    EXPECT_EQ(menu->tactics_undo->size(), 2u);
    EXPECT_EQ(editor().w_undo->active, 1);
    click(u"ABORT");
    // CONTINUE drops the edits: slot 12 equals the copy taken before them.
    click(u"CONTINUE");
    EXPECT_EQ(mode(), 15) << "entered from the line-up screen, back there";
    EXPECT_TRUE(same(*tactics_array[12], slot_before));
}

TEST_F(leaving_test, UndoingEveryChangeLeavesWithoutAWarning) {
    enter();
    edit();
    // UNDO empties the stack again, and then ABORT leaves straight to mode 1 with no warning.
    click(u"UNDO");
    click(u"ABORT");
    EXPECT_EQ(mode(), 1);
}

TEST_F(leaving_test, SaveWritesTheSlotsNameOrTheTypedOneAndRenamesTheSlot) {
    enter(13);
    edit();
    click(u"SAVE/EXIT");
    click(u"SAVE");
    // Mode 72 is the save screen; its file name starts as the slot's name.
    ASSERT_EQ(mode(), 72);
    auto& s = *front<t_menu_save_tactics>();
    EXPECT_EQ(s.w_file_name->text, u"USER 2");
    EXPECT_EQ(s.selected_widget->text, u"SAVE");
    click(u"SAVE");
    EXPECT_EQ(mode(), 1);
    const std::string bytes = get("tactics/USER 2.TAC");
    // A tactics file is 370 bytes; the first 9 hold the name, padded with zero bytes ("USER 2"
    // plus three zeros).
    ASSERT_EQ(bytes.size(), 370u);
    EXPECT_EQ(bytes.substr(0, 9), std::string("USER 2\0\0\0", 9));
    EXPECT_EQ(tactics_name[13], u"USER 2");
    EXPECT_EQ(tactics_array[13]->target[1][17], (t_vec2d{476, 600}));

    // A typed name: fire starts the entry, Backspace clears it, Enter commits.
    enter(13);
    edit();
    click(u"SAVE/EXIT");
    click(u"SAVE");
    auto& s2 = *front<t_menu_save_tactics>();
    EXPECT_NE(widget(u"USER 2"), nullptr) << "the file just saved is listed";
    fire_on(s2.w_file_name);
    ASSERT_EQ(s2.w_file_name->entry_mode, 1);
    // Key 8 held for 28 frames deletes at frames 0, 4, …, 24, seven times in all, which is enough
    // to clear the six letters of "USER 2".
    hold(8, 28);  // Backspace deletes every 4 frames
    // The name is typed in lower case and stored in upper case as MY442.
    for (char c : std::string("my442")) type(c);
    tap(13);
    EXPECT_EQ(s2.file_name, u"MY442");
    click(u"SAVE");
    const std::string mine = get("tactics/MY442.TAC");
    ASSERT_EQ(mine.size(), 370u);
    EXPECT_EQ(mine.substr(0, 9), std::string("MY442\0\0\0\0", 9));
    EXPECT_EQ(tactics_name[13], u"MY442");
}

TEST_F(leaving_test, AFileButtonOverwritesThatFileAndAbortReturnsToTheBoard) {
    // An all-zero file is enough to get a button for OLD on the save screen.
    put("tactics/OLD.TAC", std::string(370, '\0'));
    enter(12);
    edit();
    click(u"SAVE/EXIT");
    click(u"SAVE");
    // ABORT on the save screen returns to the board, not to the warning, and keeps the single undo
    // entry.
    click(u"ABORT");
    ASSERT_EQ(mode(), 70) << "ABORT goes back to the board, not to the warning";
    EXPECT_EQ(menu->tactics_undo->size(), 1u);
    click(u"SAVE/EXIT");
    click(u"SAVE");
    // A file button saves at once under that file's name and renames the slot to it.
    click(u"OLD");
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(get("tactics/OLD.TAC").substr(0, 4), std::string("OLD\0", 4));
    EXPECT_EQ(tactics_name[12], u"OLD");
}

TEST_F(leaving_test, TypedNamesNeverLeaveTheTacticsFolder) {
    enter(12);
    edit();
    open(72);
    auto& s = *front<t_menu_save_tactics>();
    // bc_save is called directly with a name that climbs out of the folder; the checks show that
    // the file is still written inside tactics/, exactly one entry there carries ESCAPE, and
    // nothing lands one or two levels up.
    s.bc_save(u"../../ESCAPE");
    EXPECT_FALSE(fs::exists("ESCAPE.TAC"));
    EXPECT_FALSE(fs::exists("../ESCAPE.TAC"));
    int inside = 0;
    for (const auto& e : fs::directory_iterator("tactics"))
        if (e.path().filename().string().find("ESCAPE") != std::string::npos) ++inside;
    EXPECT_EQ(inside, 1);
}

TEST_F(leaving_test, TheLoadScreenListsUpperCaseTacFilesOnlyAndLoadRenamesTheSlot) {
    // A tactics file of the T541 preset under another name.
    put("tactics/MINE.TAC", get("tactics/preset/T541.TAC"));
    put("tactics/lower.tac", get("tactics/preset/T541.TAC"));
    fs::create_directories("tactics/FOLDER.TAC");
    enter(15);
    const t_tactics before = *menu->edited_tactics;
    click(u"IMPORT");
    ASSERT_EQ(mode(), 74);
    EXPECT_EQ(front<t_game_mode>()->selected_widget->text, u"5-4-1");
    click(u"LOAD");
    ASSERT_EQ(mode(), 75);
    auto& l = *front<t_menu_tactics_load>();
    std::vector<std::u16string> listed;
    for (auto& w : l.widgets)
        if (w->active && w->text != u"ABORT") listed.push_back(w->text);
    EXPECT_EQ(listed, std::vector<std::u16string>{u"MINE"});
    EXPECT_EQ(l.selected_widget->text, u"MINE");
    // One file lands at (392, 282), the first case of the layout test at the end of this file.
    EXPECT_EQ(l.selected_widget->x, 392);
    EXPECT_EQ(l.selected_widget->y, 282);
    click(u"MINE");
    ASSERT_EQ(mode(), 70);
    EXPECT_EQ(tactics_name[15], u"MINE");
    EXPECT_EQ(editor().widgets[0]->text, u"EDIT TACTICS (MINE)");
    // The loaded targets match slot 1, so this file, copied from T541, brings in that preset's
    // targets.
    EXPECT_EQ(menu->edited_tactics->target, tactics_array[1]->target);
    ASSERT_EQ(menu->tactics_undo->size(), 1u);
    // UNDO restores the tactics from before the load, but the slot keeps the loaded file's name.
    click(u"UNDO");
    EXPECT_TRUE(same(*menu->edited_tactics, before));
    EXPECT_EQ(tactics_name[15], u"MINE") << "UNDO does not give the old name back";
}

TEST_F(leaving_test, ImportingAPresetKeepsTheSlotNameAndAUserSlotBringsItsCurrentTactics) {
    enter(12);
    click(u"IMPORT");
    click(u"DEFEND");
    ASSERT_EQ(mode(), 70);
    // DEFEND is slot 11; importing copies its targets and formation but not its name.
    EXPECT_EQ(menu->edited_tactics->target, tactics_array[11]->target);
    EXPECT_EQ(menu->edited_tactics->based_on, tactics_array[11]->based_on);
    EXPECT_EQ(tactics_name[12], u"USER 1");
    EXPECT_EQ(menu->tactics_undo->size(), 1u);

    // Slot 16 (USER 5) is changed in memory first, so the import below shows that it reads the
    // slot's current tactics rather than a file.
    tactics_array[16]->target[2][3] = {-476, -600};
    click(u"IMPORT");
    click(u"USER 5");
    EXPECT_EQ(menu->edited_tactics->target[2][3], (t_vec2d{-476, -600}));
    EXPECT_EQ(menu->tactics_undo->size(), 2u);

    click(u"IMPORT");
    click(u"EXIT");
    EXPECT_EQ(menu->tactics_undo->size(), 2u) << "EXIT changes nothing";
    // An import pushes an undo entry, so leaving with ABORT goes to the warning, mode 73.
    click(u"ABORT");
    EXPECT_EQ(mode(), 73) << "an import alone makes leaving ask first";
}

TEST_F(leaving_test, DamagedFilesAreToldOnTheScreenAndChangeNothingOrComeInWithinTheTables) {
    std::string bad = get("tactics/preset/T442.TAC");
    // Byte 9 + 350 and byte 369 are damaged as the notes say, leaving the file the full 370 bytes
    // long.
    bad[9 + 350] = 7;  // a pair id held by one place only
    bad[369] = 40;     // a formation beyond the twelve
    put("tactics/BAD.TAC", bad);
    // SHORT.TAC is cut to 200 bytes and cannot be read whole; GONE.TAC is listed and then removed
    // before its button is clicked.
    put("tactics/SHORT.TAC", bad.substr(0, 200));
    put("tactics/GONE.TAC", bad);
    enter(12);
    edit();
    const t_tactics before = *menu->edited_tactics;
    const std::u16string slot_name = tactics_name[12];
    open(75);
    auto& l = *front<t_menu_tactics_load>();
    fs::remove("tactics/GONE.TAC");  // listed, then taken away
    for (const char16_t* name : {u"SHORT", u"GONE"}) {
        testing::internal::CaptureStderr();
        // Each refused load stays on mode 75, prints the path on stderr and in a message box, and
        // leaves the working copy, the undo stack and the slot name as they were.
        click(name);
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string message = "Cannot load from: tactics/" + plat::u16_to_utf8(name) + ".TAC";
        ASSERT_EQ(mode(), 75) << "the game goes on, on the load screen";
        EXPECT_NE(said.find(message), std::string::npos) << said;
        EXPECT_EQ(message_box(), plat::utf8_to_u16(message));
        EXPECT_TRUE(same(*menu->edited_tactics, before));
        EXPECT_EQ(menu->tactics_undo->size(), 1u) << "no undo entry for a load that did not happen";
        EXPECT_EQ(tactics_name[12], slot_name);
    }
    shot("tactics_load_refused.png");
    // BAD.TAC is loaded through bc_load directly; it is accepted with one new undo entry, place 1
    // comes in unpaired and the formation is brought within 0 to 11.
    l.bc_load(u"BAD");
    run(2);
    ASSERT_EQ(mode(), 70);
    EXPECT_EQ(menu->tactics_undo->size(), 2u);
    EXPECT_EQ(menu->edited_tactics->pairs[1], t_tactics::unpaired);
    EXPECT_GE(menu->edited_tactics->based_on, 0);
    EXPECT_LT(menu->edited_tactics->based_on, 12);
    // Mirrored moves and the rows read the pairs safely.
    auto& e = editor();
    // Zone (2, 0) has index 19 and its mirror (-2, 0) index 15, so with FLIP on, moving place 1
    // must leave x-mirrored targets there even though the file's pairs were damaged.
    e.ball_zone = {2, 0};
    e.w_player[1]->set_square(3, 3);
    e.bc_update_player_zone(1);
    EXPECT_EQ(menu->edited_tactics->target[1][15].x, -menu->edited_tactics->target[1][19].x);

    // A preset damaged since start-up is told on the import screen the same way (the presets
    // copied first: the world links them from the build).
    const fs::path presets = fs::read_symlink("tactics/preset");
    // tactics/preset is a link into the build; it is replaced by a real copy so that damaging
    // T541.TAC below touches only the test's tree.
    fs::remove("tactics/preset");
    fs::copy(presets, "tactics/preset");
    put("tactics/preset/T541.TAC", bad.substr(0, 369));
    const t_tactics loaded = *menu->edited_tactics;
    const size_t undo = menu->tactics_undo->size();
    click(u"IMPORT");
    testing::internal::CaptureStderr();
    // A preset cut to 369 bytes is refused on the import screen, which stays on mode 74 with no
    // change and no undo entry.
    click(u"5-4-1");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot load from: tactics/preset/T541.TAC"),
              std::string::npos);
    ASSERT_EQ(mode(), 74);
    EXPECT_EQ(message_box(), u"Cannot load from: tactics/preset/T541.TAC");
    EXPECT_TRUE(same(*menu->edited_tactics, loaded));
    EXPECT_EQ(menu->tactics_undo->size(), undo);
}

TEST_F(leaving_test, NamesThatAreNoFileNamesAreRefusedAndNeverListed) {
    // Names made only of dots before the ending are not listed; KEEP is, and it is the only one.
    put("tactics/.TAC", std::string(370, '\0'));  // a name of nothing but the ending
    put("tactics/..TAC", std::string(370, '\0'));
    put("tactics/KEEP.TAC", std::string(370, '\0'));
    enter(12);
    edit();
    const t_tactics before = *menu->edited_tactics;
    click(u"SAVE/EXIT");
    click(u"SAVE");
    ASSERT_EQ(mode(), 72);
    auto& s = *front<t_menu_save_tactics>();
    std::vector<std::u16string> listed;
    for (auto& w : s.widgets)
        if (w->active && w->w == 160 && w != s.w_file_name) listed.push_back(w->text);
    EXPECT_EQ(listed, std::vector<std::u16string>{u"KEEP"});

    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator("tactics")) files.insert(e.path().filename().string());
    // Empty, blank and dots-only names are refused with INVALID FILENAME; the directory listing is
    // compared afterwards to show nothing was written.
    for (const char16_t* name : {u"", u"   ", u".", u"...", u". ."}) {
        s.file_name = name;
        click(u"SAVE");
        ASSERT_EQ(mode(), 72) << plat::u16_to_utf8(name);
        EXPECT_EQ(message_box(), u"INVALID FILENAME");
    }
    shot("tactics_save_name_refused.png");
    std::set<std::string> after;
    for (const auto& e : fs::directory_iterator("tactics")) after.insert(e.path().filename().string());
    EXPECT_EQ(after, files) << "nothing written";
    EXPECT_TRUE(same(*menu->edited_tactics, before));
    EXPECT_EQ(tactics_name[12], u"USER 1");
    // A.B is accepted because it holds a letter besides the dots, and it becomes A.B.TAC.
    s.file_name = u"A.B";  // a name with something besides dots is a name
    click(u"SAVE");
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(get("tactics/A.B.TAC").size(), 370u);
}

TEST_F(leaving_test, ASaveTheFolderRefusesIsToldAndCanBeMadeAgain) {
    enter(12);
    edit();
    const t_tactics before = *menu->edited_tactics;
    click(u"SAVE/EXIT");
    click(u"SAVE");
    ASSERT_EQ(mode(), 72);
    // A folder that takes the file's name makes the write fail.
    fs::create_directories("tactics/USER 1.TAC");  // the file cannot take its name
    testing::internal::CaptureStderr();
    click(u"SAVE");
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(mode(), 72);
    EXPECT_NE(said.find("Cannot save to: tactics/USER 1.TAC"), std::string::npos) << said;
    EXPECT_EQ(message_box(), u"Cannot save to: tactics/USER 1.TAC");
    EXPECT_TRUE(same(*menu->edited_tactics, before)) << "the working copy keeps its name too";
    EXPECT_EQ(tactics_name[12], u"USER 1");
    EXPECT_FALSE(same(*tactics_array[12], before)) << "the slot is not changed";
    shot("tactics_save_refused.png");

    // With the folder removed, the same SAVE succeeds and writes the edit into slot 12.
    fs::remove("tactics/USER 1.TAC");
    click(u"SAVE");
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(get("tactics/USER 1.TAC").size(), 370u);
    EXPECT_EQ(tactics_array[12]->target[1][17], (t_vec2d{476, 600}));
}

TEST(tactics_file_layout, ColumnsStartTogetherAndTheMiddleIsTheLongest) {
    struct c {
        int n, k, x, y;
    };
    // Each case is {file count n, button k, x, y}; columns sit at x 92, 392 and 692 and rows are
    // 32 apart. For example, 8 files form one column from y 170 to 394 (7 × 32 = 224); 10 files
    // split 3, 4 and 3, all three columns starting at y 234; 36 files give 12 rows per column,
    // from 106 to 106 + 11 × 32 = 458.
    const c cases[] = {{1, 1, 392, 282},  {8, 1, 392, 170}, {8, 8, 392, 394},  {9, 1, 92, 250},   {9, 4, 392, 250},
                       {9, 9, 692, 314},  {10, 1, 92, 234}, {10, 4, 392, 234}, {10, 8, 692, 234}, {11, 4, 92, 330},
                       {11, 5, 392, 234}, {36, 1, 92, 106}, {36, 36, 692, 458}};
    for (const c& k : cases) {
        int x = 0, y = 0;
        tactics_file_button_position(k.n, k.k, x, y);
        EXPECT_EQ(x, k.x) << k.n << " " << k.k;
        EXPECT_EQ(y, k.y) << k.n << " " << k.k;
    }
}

}  // namespace
