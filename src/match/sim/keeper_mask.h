// The goalkeepers' contact mask (img_keeper_cd): 50 x 50 cells laid out like the keeper's
// sprite sheet, painted where the ball meets his body in each pose.
#pragma once

#include <cstdint>

#include "platform/image.h"

// Colours of the mask (0xRRGGBB; alpha is ignored): anything else is no contact.
inline constexpr uint32_t KEEPER_CATCH = 0xC00000;
inline constexpr uint32_t KEEPER_PARRY = 0xC0C000;
inline constexpr uint32_t KEEPER_DEFLECT = 0x0000C0;

// Columns and rows of cells the mask must hold: every facing and every sprite row a keeper takes.
inline constexpr int32_t KEEPER_MASK_COLUMNS = 8;
inline constexpr int32_t KEEPER_MASK_ROWS = 20;

// Loads images/keeper_cd.png for a match. A missing or undecodable file, or a picture of
// another size than the keeper's sheet (400 x 1000), stops the program with
// "Error while loading: images/keeper_cd.png".
plat::pixmap_ptr load_keeper_cd();
// 1 when the picture is exactly the cells of the mask, as the keeper's sheet lays them out.
int32_t keeper_mask_fits(const plat::pixmap& mask);
// The colour (0xRRGGBB) of pixel (cx, cy) of cell (column, row) of img_keeper_cd; 0, no contact,
// outside the cell, outside the picture or without a mask.
uint32_t keeper_mask_colour(int32_t column, int32_t row, int32_t cx, int32_t cy);
