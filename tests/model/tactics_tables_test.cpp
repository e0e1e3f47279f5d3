// The fixed tactics tables: preset files, formation orders, board places and substitution fallbacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/data_board_tactics.h"
#include "model/data_substitution_rules.h"
#include "model/data_tactics_files.h"
#include "model/data_tactics_order.h"

TEST(TacticsTables, PresetFilesPerSlot) {
    const char* presets[12] = {"T442", "T541", "T451",    "T532", "T352",    "T433",
                               "T424", "T343", "TLIBERO", "T523", "TATTACK", "TDEFEND"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(tactics_file[i], presets[i]);
    // Slots 12 to 17 are the user slots, and all of them start from the 4-4-2 file.
    for (int i = 12; i < 18; ++i) EXPECT_EQ(tactics_file[i], "T442");
    // A slot's preset path joins the preset folder, the slot's file stem and the .TAC extension.
    EXPECT_EQ(tactics_preset_path(8), "tactics/preset/TLIBERO.TAC");
    EXPECT_EQ(tactics_preset_path(17), "tactics/preset/T442.TAC");
}

TEST(TacticsTables, FormationOrderListsTheElevenThenTheSquad) {
    for (int b = 0; b < 12; ++b) {
        EXPECT_EQ(tactics_order[b][0], 0);
        std::array<int32_t, 11> eleven;
        std::copy_n(tactics_order[b].begin(), 11, eleven.begin());
        std::sort(eleven.begin(), eleven.end());
        // In every row, positions 0 to 10 reorder slots 0 to 10 with the goalkeeper first, and
        // positions 11 to 31 map to themselves, so only the eleven on the pitch move.
        for (int r = 0; r < 11; ++r) EXPECT_EQ(eleven[r], r) << "row " << b;  // a permutation of 0..10
        for (int r = 11; r < 32; ++r) EXPECT_EQ(tactics_order[b][r], r);
    }
    // 5-4-1: position 4 shows slot 6, position 6 shows slot 5.
    EXPECT_EQ(tactics_order[1][4], 6);
    EXPECT_EQ(tactics_order[1][6], 5);
    const std::array<int32_t, 11> defend = {0, 5, 1, 2, 3, 4, 8, 6, 7, 9, 10};
    EXPECT_TRUE(std::equal(defend.begin(), defend.end(), tactics_order[11].begin()));
}

TEST(TacticsTables, BoardPlacesStayOnTheBoard) {
    for (int t = 0; t < 18; ++t) {
        // The goalkeeper sits at (0, 0) on every board; the other ten lie within columns -2 to 2
        // and rows 1 to 8.
        EXPECT_EQ(board_tactics[t][0], (std::array<int32_t, 2>{0, 0}));
        for (int s = 1; s < 11; ++s) {
            EXPECT_GE(board_tactics[t][s][0], -2);
            EXPECT_LE(board_tactics[t][s][0], 2);
            EXPECT_GE(board_tactics[t][s][1], 1);
            EXPECT_LE(board_tactics[t][s][1], 8);
        }
        if (t >= 12) {
            // User slots copy the 4-4-2 board.
            EXPECT_EQ(board_tactics[t], board_tactics[0]);
        }
    }
    EXPECT_EQ(board_tactics[0][1], (std::array<int32_t, 2>{-2, 2}));
    EXPECT_EQ(board_tactics[10][3], (std::array<int32_t, 2>{-1, 5}));
    EXPECT_EQ(board_tactics[11][10], (std::array<int32_t, 2>{0, 8}));
}

TEST(TacticsTables, SubstitutionFallbacksStayNearTheRole) {
    const std::array<std::array<int32_t, 2>, 8> expected = {
        {{0, 0}, {2, 3}, {1, 3}, {1, 2}, {5, 6}, {4, 6}, {4, 5}, {4, 5}}};
    // Row r lists, in order, the two roles tried when no starter of role r is on the pitch; the
    // goalkeeper row points at itself.
    EXPECT_EQ(substitution_rules, expected);
}
