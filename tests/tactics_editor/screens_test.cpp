// Pictures of the editor's screens, written to the build folder's screens/ for a look, with a
// few pixel checks of what the board draws.
#include <gtest/gtest.h>

#include "core/t_backgrounds.h"
#include "tactics_editor_fixture.h"

using tactics_test::editor_world;
using tactics_test::get;
using tactics_test::put;

namespace {

class screens_test : public editor_world {};

uint32_t pixel(int x, int y) { return plat::frame_buffer()[y * plat::surface_width() + x] & 0xFFFFFFu; }

TEST_F(screens_test, EveryScreenOfTheEditor) {
    backgrounds = std::make_shared<t_backgrounds>();
    put("tactics/MY442.TAC", get("tactics/preset/T442.TAC"));
    put("tactics/WIDE.TAC", get("tactics/preset/T433.TAC"));
    open(1);
    front<t_game_mode>()->dispatch("bc_edit_tactics", {});
    run(2);
    ASSERT_EQ(mode(), 69);
    shot("tactics_editor_69_slots.png");

    click(u"USER 1");
    ASSERT_EQ(mode(), 70);
    auto& e = editor();
    // A pair, a pending swap, and the fourth player in move mode on the selected piece.
    e.bc_pair_player(2);
    e.bc_pair_player(3);
    e.bc_select_player(12);
    e.selected_widget = e.w_player[4];
    e.bc_player(4);
    run(1);
    shot("tactics_editor_70_board.png");
    // The yellow disc of the piece in move mode, under its player.
    const auto& p4 = *e.w_player[4];
    const uint32_t disc = pixel(p4.x + 2, p4.y + p4.h / 2);
    EXPECT_GT((disc >> 16) & 255, 150u) << std::hex << disc;
    EXPECT_GT((disc >> 8) & 255, 150u) << std::hex << disc;
    EXPECT_LT(disc & 255, 60u) << std::hex << disc;
    // The goalkeeper stands at the bottom middle of the board.
    EXPECT_EQ(e.w_player[0]->x, 226);

    e.bc_player(4);
    e.bc_copy();
    hold(menus_test::KEY_LEFT, 5);
    shot("tactics_editor_70_copy.png");
    fire();
    click(u"SAVE/EXIT");
    ASSERT_EQ(mode(), 71);
    shot("tactics_editor_71_save_warning.png");
    click(u"SAVE");
    ASSERT_EQ(mode(), 72);
    shot("tactics_editor_72_save.png");
    click(u"ABORT");
    click(u"ABORT");
    ASSERT_EQ(mode(), 73);
    shot("tactics_editor_73_abort_warning.png");
    click(u"ABORT");
    click(u"IMPORT");
    ASSERT_EQ(mode(), 74);
    shot("tactics_editor_74_import.png");
    click(u"LOAD");
    ASSERT_EQ(mode(), 75);
    shot("tactics_editor_75_load.png");
}

}  // namespace
