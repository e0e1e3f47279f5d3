// The match's assets, everything of a match that is only drawn or heard: the pitch tiles in the
// palette of the pitch type and light, the two teams' sprite and hair sheets, the pictures of the
// stadium objects, the match images, panels and fonts, the emblems, the crowd, the shadows and
// the sounds. Loaded after the match world (match_world_setup.h), whose objects they dress.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lib_image.h"
#include "platform/files.h"
#include "platform/image.h"

class t_sprite;
class t_team;

// --- Picture sizes ---------------------------------------------------------------------------
// The sizes in pixels the match draws its pictures at: the pitch tiles here, the sheets of the
// players, hair, shadows, ball and shirt digits in core/lib_image.h, and the fog's tile. A picture
// of another size stops the match loading with "Error while loading: " + its file.
inline constexpr int32_t PITCH_TILE_SIZE = 512;
// The fog is one tile laid edge to edge over the screen, so its size sets the number of draws a
// frame: a 1 x 1 picture would be drawn some 790,000 times.
inline constexpr int32_t FOG_TILE_SIZE = 256;

// --- Pitch tiles and palettes --------------------------------------------------------------
// The 4 x 4 tiles of 512 pixels of the 1700 x 1800 pitch picture, indexed [row][column].
using t_pitch_tiles = std::array<std::array<plat::image_ptr, 4>, 4>;

// Mask colour of the pitch tiles and of the match images loaded after the bottom goal.
inline constexpr int32_t PITCH_MASK_COLOUR = 0x00F700;

// The pitch type's word in palette file names ("frozen" .. "white"); "" outside 0..8.
std::string pitch_word(int32_t grass_type);
// "images/stadium/palettes/" + word + "_sunny.pal", "_cloudy.pal" or "_night.pal" by time
// (0 day, 1 night) and sky (0 clear, 1 cloudy); "" when a value has no palette, in which
// case the tiles keep the palette stored in their files.
std::string pitch_palette_path(int32_t grass_type, int32_t time, int32_t sky);

// Writes the colours of the JASC-PAL palette file at path over the palette chunk of the PNG file
// held in the bank (s is a stream over it, read from image_path) and writes the chunk's CRC again;
// entries the file gives no colour are black, colours past the chunk's entries are left out.
// Returns 0. A palette file that cannot be read stops the program with "palette not found: " +
// path, a PNG without a palette chunk with "Palette not found inside image! " + image_path. The
// stream is left inside the chunk; callers rewind it before decoding.
int32_t swap_png_palette(plat::stream& s, plat::bank& b, const std::string& path, const std::string& image_path);

// One tile: "images/stadium/generic_" + column + row + ".png" with the palette file swapped in
// (none when palette_path is ""), decoded masked with the mask colour 0x00F700. A missing
// tile stops the program with "File not found: " + path, an undecodable one with
// "Error while loading: " + path.
plat::image_ptr load_pitch_tile(int32_t column, int32_t row, const std::string& palette_path);
// All sixteen tiles, column by column, in the palette of the pitch type, time and sky; a tile
// that is not 512 x 512 pixels stops the program with "Error while loading: " + its path.
t_pitch_tiles load_pitch_tiles(int32_t grass_type, int32_t time, int32_t sky);

// --- Crowd file ----------------------------------------------------------------------------
// The most member lines of a crowd file that are read (the generated stands hold 831): every
// member is drawn each frame.
inline constexpr size_t MAX_CROWD_MEMBERS = 5000;

// Reads the crowd file and appends its members to `crowd_list` in file order: a header line,
// then one member a line in columns of 6 characters (x, y, tile letter, rank); empty lines are
// skipped, and so is a member whose tile field is not one of the letters a to e. Lines after
// the first MAX_CROWD_MEMBERS that are not empty are left out, with a line on standard error
// saying so. Returns 0. A file that cannot be read stops the program with "Cannot load:" + path.
int32_t load_crowd(const std::string& path);
// The highest crowd rank drawn: the match rating of the two teams (the second counting two
// thirds), one more in a competition match (menu status 2).
int32_t match_crowd_limit(const t_team& home, const t_team& away, int32_t menu_status);

// --- Team sprite sheets --------------------------------------------------------------------
// Called after each player's step: pass 0 sprite sheets, 1 hair; side 0 or 1; slot j from 1.
using t_loading_progress = std::function<void(int32_t pass, int32_t side, int32_t j)>;

// For side 0 then 1 and slots 1 to 11 + bench_size of the global `player`: gives each player
// the side's sheet of its kind (goalkeeper by role, else outfield) and skin, loading it into
// `img_keeper` or `img_player` the first time (both start empty, so no sheet of an earlier
// match is reused); then, in a second pass over the same players, gives each one the hair sheet
// of his cut and colours, loaded the first time a player of the match wears it. Empty slots
// are passed over.
void load_team_sprites(int32_t bench_size, const t_loading_progress& progress = {});

// --- Stadium objects and match images ------------------------------------------------------
// The pictures of the stadium objects and the match images besides the pitch.
struct t_stadium_pictures {
    std::array<plat::image_ptr, 2> goal_top;  // the upper goal's front and the back of its net
    plat::image_ptr flagpost;                 // one row of 36 x 30 cells, shared by the four flags
    std::array<plat::image_ptr, 2> coach;     // each in its team's first kit; 29 x 29 cells
    std::array<plat::image_ptr, 5> crowd;     // crowd tiles a..e in team 0's first kit
    plat::image_ptr goal_btm;
    plat::image_ptr ball;         // one row of 8 x 8 cells
    plat::image_ptr replay;       // 16 x 2 cells of 40 x 46
    plat::image_ptr speed;        // 29 x 29 cells
    int32_t weather_effect = -1;  // the effect whose picture `weather` holds; -1 none
    plat::image_ptr weather;      // wind.png, rain.png, snow.png or fog.png
    int32_t fog_w = 0;            // size of the fog picture in pixels (FOG_TILE_SIZE), with fog only
    int32_t fog_h = 0;
    plat::image_ptr jumper;
};

// "ballsnow.png" on a snowed or white pitch, or on a frozen one in falling snow; else "ball.png".
std::string ball_picture_name(int32_t grass_type, int32_t weather_effect, int32_t weather_intensity);

// Loads the stadium pictures from the folder "images" in the order the mask colour needs (the
// goals, flags, coaches and crowd under black, then the bottom goal sets 0x00F700 for the rest)
// and recolours the coaches and the crowd tiles with the first kits of the global `team`. Every
// missing or damaged picture stops the program with a message naming it, and so does a picture
// drawn in cells (flags, coaches, ball, replay mark and speed, wind, rain, snow) of another size
// than its cells' layout, and a fog picture of another size than FOG_TILE_SIZE square.
t_stadium_pictures load_stadium_pictures(int32_t grass_type, int32_t weather_effect, int32_t weather_intensity);

// --- Shadows ---------------------------------------------------------------------------------
// The shadow sheets a match loads, in order, as (player sheet, keeper sheet) pairs of paths:
// sheet 0 by day (time 0); sheets 0 to 3 at night, one per floodlight.
std::vector<std::array<std::string, 2>> shadow_files(int32_t time);
// The shadow sheets into img_player_shadows and img_keeper_shadows, in the pitch's darker shade
// by day and its lighter at night, and the ball's shadow pixels repainted to match.
void load_shadows();

// --- Sounds ----------------------------------------------------------------------------------
// The nine match sounds and their channels, the eighteen commentary samples (loaded whether
// commentary is on or not) and their channel, and the crowd loop started at the match volume.
// A missing or damaged sound stops the program with a message naming it.
void load_match_sounds();

// --- Everything ------------------------------------------------------------------------------
// All the assets of the match world set up last, in loading order: pitch tiles, sheets and hair
// (progress after each player), stadium pictures, panels and fonts, emblems, crowd, shadows,
// sounds. A sheet, tile, font or panel of another size than the match draws it at stops the
// program with "Error while loading: " + its file.
void load_match_assets(const t_loading_progress& progress = {});
