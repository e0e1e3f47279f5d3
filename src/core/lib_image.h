// The guarded image loaders and the image, pixel-buffer and colour helpers of the game.
// Packed colours are 0xRRGGBB; pixel values 0xAARRGGBB.
#pragma once

#include <cstdint>
#include <string>

#include "platform/image.h"

using plat::image_ptr;
using plat::pixmap_ptr;

// The checks every guarded load makes, in order, each failure fatal: the folder exists and is a
// folder ("Folder not found: ", "Error: ... is a file and not a folder"), the name stays in it and
// names a plain file ("File not found: "). Returns folder + "/" + file.
std::string checked_path(const std::string& folder, const std::string& file);

// Loads folder + "/" + file as an image; a missing folder or file, or a picture that cannot be
// decoded, stops the program with a message naming it. A mask colour of 0 keeps the current one.
image_ptr load_image(const std::string& folder, const std::string& file, int32_t flags, int32_t mask_colour);
image_ptr load_image(const std::u16string& folder, const std::u16string& file, int32_t flags, int32_t mask_colour);
pixmap_ptr load_pixmap(const std::string& folder, const std::string& file);
// Stops the program with "Error while loading: " + path, like a picture that cannot be decoded,
// unless the picture loaded from path is width x height pixels: pictures drawn in cells of fixed
// size (sheets, tiles, fonts, masks) would otherwise show the wrong cells or none.
void check_picture_size(const std::string& path, int32_t width, int32_t height, int32_t want_width,
                        int32_t want_height);

// The sizes in pixels of the sheets both the match and the tactics editor draw in cells: 8
// columns of cells (one per facing) by 20 rows of poses, 32 pixels an outfield player's cell and
// 50 a goalkeeper's (and each shadow cell); hair in 8 x 10 cells 21 pixels apart; the ball's four
// roll cells and its shadow cell of 8 pixels in one row; ten shirt digits of 8 x 10 pixels.
inline constexpr int32_t PLAYER_SHEET_W = 8 * 32;
inline constexpr int32_t PLAYER_SHEET_H = 20 * 32;
inline constexpr int32_t KEEPER_SHEET_W = 8 * 50;
inline constexpr int32_t KEEPER_SHEET_H = 20 * 50;
inline constexpr int32_t HAIR_SHEET_W = 8 * 21;
inline constexpr int32_t HAIR_SHEET_H = 10 * 21;
inline constexpr int32_t BALL_SHEET_W = 5 * 8;
inline constexpr int32_t BALL_SHEET_H = 8;
inline constexpr int32_t NUMBER_SHEET_W = 10 * 8;
inline constexpr int32_t NUMBER_SHEET_H = 10;

// A copy of frame 0, masked and dynamic (flags 9) whatever the source's flags.
image_ptr copy_image(const image_ptr& src);
image_ptr image_from_pixmap(const pixmap_ptr& pm, int32_t mask_colour);
image_ptr pixmap_to_image(const pixmap_ptr& pm);
pixmap_ptr copy_pixmap(const pixmap_ptr& pm);

// Exact recolouring: pixels equal to old_value in all 32 bits become new_value.
void replace_pixmap_color(const pixmap_ptr& pm, uint32_t old_value, uint32_t new_value);
void replace_image_color(const image_ptr& img, uint32_t old_value, uint32_t new_value);
// Pixels of this colour (alpha ignored) become transparent.
void mask_color(const image_ptr& img, int32_t colour);
// Every pixel not of the corner pixel's colour takes the shadow colour, keeping its own alpha.
void image2shadow(const image_ptr& img, int32_t shadow_colour);
// Covers the whole drawing area with copies of the image, drawn in white.
void tile_image(const image_ptr& img);

// Packing; nothing is clamped, so components must be 0 to 255.
int32_t rgb(int32_t r, int32_t g, int32_t b);
int32_t red(int64_t c);
int32_t green(int64_t c);
int32_t blue(int64_t c);
int32_t alpha(int64_t c);
