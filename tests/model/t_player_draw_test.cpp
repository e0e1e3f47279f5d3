// A player drawn on the pitch from a recorded tick: the body cell of the generated sheets and
// the hair cell the hair table places, checked pixel by pixel on the headless frame buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "model/data_hair_map.h"
#include "model/t_player.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/video.h"

namespace {

namespace fs = std::filesystem;

// The colour cls fills with in clear(), with full alpha. shows_cell and drawn_pixels count any
// other frame pixel as drawn.
constexpr uint32_t backdrop = 0xFF102030u;

// Each test opens a fresh 320x240 headless surface and loads three masked sheets. TearDown shuts
// the platform down, so no drawing carries over into the next test.
class player_draw : public ::testing::Test {
protected:
    void SetUp() override {
        plat::init_headless();
        plat::open_surface(320, 240);
        // The mask colour is set before the sheets are loaded with IMG_MASKED.
        plat::set_mask_color(0, 0, 0);
        keeper_sheet = sheet("images/player/keeper.png");
        outfield_sheet = sheet("images/player/plain.png");
        hair_sheet = sheet("images/player/hair/401.png");
        // The test stops here if any sheet under TOVU_BUILD_DIR failed to load.
        ASSERT_TRUE(keeper_sheet && outfield_sheet && hair_sheet);
    }
    void TearDown() override { plat::shutdown(); }

    static plat::image_ptr sheet(const char* rel) {
        return plat::load_image((fs::path(TOVU_BUILD_DIR) / rel).string(), plat::IMG_MASKED);
    }

    // The draw state is reset before filling, so each case starts from a blank backdrop frame.
    static void clear() {
        plat::reset_draw_state();
        plat::set_cls_color(0x10, 0x20, 0x30);
        plat::cls();
    }

    // The frame buffer shows the w x h source cell (sx, sy) of img with its corner at (dx, dy):
    // its opaque pixels, and the backdrop where it is clear. Returns the opaque pixels seen.
    static int32_t shows_cell(const plat::image_ptr& img, int sx, int sy, int w, int h, int dx, int dy) {
        int32_t opaque = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t src = img->frame->read(sx + x, sy + y);
                // A source pixel with any alpha is expected with its alpha forced to FF, so
                // 0x80FF0000 gives 0xFFFF0000. Zero alpha expects the backdrop.
                const uint32_t want = (src >> 24) ? (src | 0xFF000000u) : backdrop;
                opaque += (src >> 24) ? 1 : 0;
                EXPECT_EQ(plat::frame_pixel(dx + x, dy + y), want) << "cell pixel " << x << "," << y;
                // Stops at the first mismatch to avoid a flood of failures. The -1 then fails the
                // caller's comparisons.
                if (plat::frame_pixel(dx + x, dy + y) != want) return -1;
            }
        return opaque;
    }

    // Scans the whole surface, so it also catches pixels drawn outside the checked cell.
    static int32_t drawn_pixels() {
        int32_t n = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) n += plat::frame_pixel(x, y) != backdrop ? 1 : 0;
        return n;
    }

    plat::image_ptr keeper_sheet, outfield_sheet, hair_sheet;
};

TEST_F(player_draw, TheBodyIsTheRecordedCellWithTheFeetAtItsGroundPoint) {
    struct body {
        const char* what;
        int32_t pt;
        t_data d;
        int cell, gx, gy;  // cell size and the ground point in it
    };
    // Keeper cells are 50 pixels and outfield cells 32, each with its own ground point. For
    // "goalkeeper diving" (x 100, y 120, z 5, facing 3, row 12), the source cell is at (150, 600)
    // and its corner lands at (100-24, 120-5-34) = (76, 81).
    const body cases[] = {
        {"goalkeeper diving", ROLE_G, {100, 120, 5, 3, 12}, 50, 24, 34},
        {"goalkeeper standing", ROLE_G, {160, 100, 0, 6, 1}, 50, 24, 34},
        {"outfielder running", ROLE_M, {60, 90, 0, 6, 2}, 32, 15, 25},
        {"outfielder celebrating", ROLE_A, {200, 150, 12, 1, 11}, 32, 15, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        t_player p;
        p.pt = c.pt;
        p.img = c.pt == ROLE_G ? keeper_sheet : outfield_sheet;
        p.data[7] = c.d;
        p.draw(7);
        // z raises the sprite, so it is subtracted from y.
        const int dx = int(c.d.x) - c.gx, dy = int(c.d.y - c.d.z) - c.gy;
        const int32_t opaque = shows_cell(p.img, c.cell * c.d.fmx, c.cell * c.d.fmy, c.cell, c.cell, dx, dy);
        EXPECT_GT(opaque, 20);
        EXPECT_EQ(drawn_pixels(), opaque);  // nothing outside the cell
        // get_y gives the ground y, unaffected by z.
        EXPECT_EQ(p.get_y(7), int32_t(c.d.y));
    }
}

TEST_F(player_draw, TheHairCellSitsWhereTheHairTableSaysOrNowhere) {
    struct hair {
        const char* what;
        int32_t pt;
        t_data d;
        bool drawn;
    };
    const hair cases[] = {
        // Keeper facing 3 in row 0: entry (3, 0, 13, 3), at (x - 11, y - z - 31).
        {"keeper running", ROLE_G, {100, 120, 0, 3, 0}, true},
        {"keeper diving", ROLE_G, {100, 120, 8, 2, 10}, true},
        {"outfielder standing", ROLE_M, {150, 100, 0, 5, 1}, true},
        {"outfielder line-up pose facing away: no hair", ROLE_M, {150, 100, 0, 4, 14}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        t_player p;
        p.pt = c.pt;
        p.hair = hair_sheet;  // no body: the hair alone
        p.data[0] = c.d;
        p.draw(0);
        // Keepers use hair table columns 8 to 15, so a keeper facing 3 looks up column 11.
        const t_hair_entry h = hair_map(c.d.fmx + (c.pt == ROLE_G ? 8 : 0), c.d.fmy);
        // An entry with both offsets zero means no hair is drawn.
        EXPECT_EQ(h.ox != 0 || h.oy != 0, c.drawn);
        if (!c.drawn) {
            EXPECT_EQ(drawn_pixels(), 0);
            continue;
        }
        // The hair sits at the body cell corner plus the table offset. Hair cells are 20 pixels
        // wide on a 21-pixel pitch. For "keeper running" that is (100-24+13, 120-34+3) = (89, 89).
        const int dx = int(c.d.x) - 24 + h.ox, dy = int(c.d.y - c.d.z) - 34 + h.oy;
        EXPECT_EQ(shows_cell(hair_sheet, 21 * h.col, 21 * h.row, 20, 20, dx, dy), drawn_pixels());
    }
    const t_hair_entry keeper = hair_map(11, 0);
    EXPECT_EQ(keeper.col, 3);
    EXPECT_EQ(keeper.row, 0);
    EXPECT_EQ(keeper.ox, 13);
    EXPECT_EQ(keeper.oy, 3);
    // Lookups outside the table (column 16, row 20, or a negative index) are expected to give zero
    // offsets. The four lookups are checked together through their sum.
    EXPECT_EQ(hair_map(16, 0).ox + hair_map(0, 20).oy + hair_map(-1, 3).ox + hair_map(3, -1).oy, 0);
}

TEST_F(player_draw, ACellOutsideTheSheetOrARecordOutsideTheRingDrawsNothing) {
    struct damaged {
        const char* what;
        int32_t pt;
        int32_t frame, fmx, fmy;
        bool outfield_sheet_on_keeper;
    };
    // Facing must be 0 to 7, rows 0 to 19, and the record index in range. A 50-pixel keeper cell
    // at facing 6 starts at x 300, past the edge of the outfield sheet.
    const damaged cases[] = {
        {"facing beyond 7", ROLE_G, 3, 8, 1, false},
        {"negative facing", ROLE_M, 3, -1, 1, false},
        {"row beyond 19", ROLE_M, 3, 2, 20, false},
        {"negative row", ROLE_G, 3, 2, -3, false},
        {"record -1", ROLE_G, -1, 2, 1, false},
        {"record 3072", ROLE_M, 3072, 2, 1, false},
        {"keeper cell beyond a small sheet", ROLE_G, 3, 6, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        t_player p;
        p.pt = c.pt;
        p.img = c.pt == ROLE_G && !c.outfield_sheet_on_keeper ? keeper_sheet : outfield_sheet;
        p.hair = hair_sheet;
        // Every record holds the same data, so only the frame index or the cell decides whether
        // anything is drawn.
        for (auto& d : p.data) d = {160, 120, 0, c.fmx, c.fmy};
        // draw returns 0 when it draws nothing.
        EXPECT_EQ(p.draw(c.frame), 0);
        EXPECT_EQ(drawn_pixels(), 0);
    }
}

}  // namespace
