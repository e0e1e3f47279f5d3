// The match's assets: pitch tiles and palettes, crowd file, team sprite sheets, stadium objects
// and match images, panels, emblems, shadows and sounds.
#include "match/loading/match_assets.h"

#include <algorithm>

#include "core/common.h"
#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "core/lib_main.h"
#include "core/lib_sound.h"
#include "match/loading/match_world_setup.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_coach.h"
#include "match/sim/t_flagpost.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_sound.h"
#include "model/lib_png.h"
#include "model/lib_results.h"
#include "model/t_color_replacement_list.h"
#include "model/t_kit.h"
#include "model/t_match_settings.h"
#include "model/t_player.h"
#include "model/t_sprite.h"
#include "model/t_team.h"
#include "platform/indexed.h"
#include "platform/system.h"

namespace {

const char* const PITCH_WORDS[9] = {"frozen", "muddy", "wet", "soft", "normal", "dry", "hard", "snowed", "white"};

// A PNG file starts with 8 signature bytes; each chunk is a big-endian length, 4 type bytes,
// the data and a 4-byte CRC of type and data.
constexpr int64_t SIGNATURE_BYTES = 8;
constexpr int64_t CHUNK_FRAME_BYTES = 12;
constexpr uint32_t MAX_CHUNK_LENGTH = 0x7FFFFFFFu - 16;
constexpr size_t PALETTE_ENTRIES = 256;

bool chunk_type_is(const plat::bank& b, int64_t pos, const char* type) {
    for (int64_t i = 0; i < 4; ++i)
        if (b.peek_byte(pos + i) != static_cast<uint8_t>(type[i])) return false;
    return true;
}

// Offset of the palette chunk's length field, found by walking the chunks (so the letters
// "PLTE" inside another chunk's data are never taken for it); -1 when there is none.
int64_t find_palette_chunk(const plat::bank& b) {
    int64_t pos = SIGNATURE_BYTES;
    while (b.holds(pos, CHUNK_FRAME_BYTES)) {
        uint32_t len = b.peek_int_be(pos);
        if (len > MAX_CHUNK_LENGTH || !b.holds(pos, CHUNK_FRAME_BYTES + len)) return -1;
        if (chunk_type_is(b, pos + 4, "PLTE")) return pos;
        if (chunk_type_is(b, pos + 4, "IEND")) return -1;
        pos += CHUNK_FRAME_BYTES + len;
    }
    return -1;
}

// One colour line: blanks and minus signs separate red, green and blue; a missing value reads 0.
// Values are kept to 0..255 so that none runs into its neighbour's byte.
int32_t parse_colour_line(std::string line) {
    std::replace(line.begin(), line.end(), ' ', '-');
    size_t p = line.find('-');
    std::string r = p == std::string::npos ? std::string() : line.substr(0, p);
    std::string rest = p == std::string::npos ? line : line.substr(p + 1);
    size_t q = rest.find('-');
    std::string g = q == std::string::npos ? std::string() : rest.substr(0, q);
    std::string bl = q == std::string::npos ? rest : rest.substr(q + 1);
    auto component = [](const std::string& s) { return std::clamp(plat::str_to_int(s), 0, 255); };
    return rgb(component(r), component(g), component(bl));
}

// A file the match needs, read whole; its absence stops the program with a message naming it.
plat::stream_ptr open_needed(const std::string& path) {
    plat::stream_ptr s = plat::file_type(path) == plat::FILE_PLAIN ? plat::read_stream(path) : nullptr;
    if (!s) plat::fatal("File not found: " + path);
    return s;
}

std::string pitch_tile_path(int32_t column, int32_t row) {
    return "images/stadium/generic_" + std::to_string(column) + std::to_string(row) + ".png";
}

// The pictures the match draws in cells or lays as tiles (in "images"), with the size of the
// cells' layout or of the tile.
struct t_cell_picture {
    const char* file;
    int32_t width, height;
};
constexpr t_cell_picture CELL_PICTURES[] = {
    {"flagpost.png", 17 * 36, 30},                   // still, then two cells for each of 8 wind directions
    {"coach.png", 6 * 29, 29},                       // standing, then the cells of his gestures
    {"replay.png", 16 * 40, 2 * 46},                 // the turning replay mark
    {"rspeed.png", 3 * 29, 3 * 29},                  // the replay's speeds
    {"wind.png", 8 * 30, 2 * 30},                    // direction across, speed down
    {"rain.png", 4 * 30, 30},                        // a drop as it falls
    {"snow.png", 3 * 3, 3},                          // three sizes of flake
    {"fog.png", FOG_TILE_SIZE, FOG_TILE_SIZE},       // one tile, laid edge to edge over the screen
    {"time.png", 10 * 12 + 48, 20},                  // ten digits, then the minutes' box
    {"score.png", 11 * 24, 38},                      // ten digits and the dash
    {"number.png", NUMBER_SHEET_W, NUMBER_SHEET_H},  // ten shirt digits
    {"tactics.png", 2 * 82, 66},                     // the heads of the bench panels
};

// A picture of the table of another size than its cells stops the loading, naming it.
void check_cells(const std::string& file, const plat::image_ptr& img) {
    for (const t_cell_picture& c : CELL_PICTURES)
        if (file == c.file) check_picture_size("images/" + file, img->width(), img->height(), c.width, c.height);
}

// Skin rows of the sheet tables; a skin the tables lack takes row 0, as the recolouring does.
size_t skin_row(int32_t sk) { return (sk >= 0 && sk < 10) ? static_cast<size_t>(sk) : 0; }

// The first kit of a team, when the team and the kit exist.
const t_kit* first_kit(size_t side) {
    if (!team[side] || team[side]->kits.empty()) return nullptr;
    return team[side]->kits[0].get();
}

}  // namespace

// --- Pitch tiles and palettes --------------------------------------------------------------

std::string pitch_word(int32_t grass_type) {
    if (grass_type < 0 || grass_type > 8) return "";
    return PITCH_WORDS[grass_type];
}

std::string pitch_palette_path(int32_t grass_type, int32_t time, int32_t sky) {
    std::string word = pitch_word(grass_type);
    if (word.empty()) return "";
    std::string suffix;
    if (time == 1)
        suffix = "_night.pal";
    else if (time == 0 && sky == 0)
        suffix = "_sunny.pal";
    else if (time == 0 && sky == 1)
        suffix = "_cloudy.pal";
    else
        return "";
    return "images/stadium/palettes/" + word + suffix;
}

int32_t swap_png_palette(plat::stream& s, plat::bank& b, const std::string& path, const std::string& image_path) {
    plat::stream_ptr pal = plat::file_type(path) == plat::FILE_PLAIN ? plat::read_stream(path) : nullptr;
    if (!pal) plat::fatal("palette not found: " + path);
    std::array<int32_t, PALETTE_ENTRIES> colours{};  // black where the file gives no colour
    pal->read_line();                                // "JASC-PAL"
    pal->read_line();                                // the version
    // A count above the 256 entries a palette holds reads only those.
    int32_t n = std::clamp(plat::str_to_int(pal->read_line()), 0, static_cast<int32_t>(PALETTE_ENTRIES));
    for (int32_t k = 0; k < n; ++k) colours[static_cast<size_t>(k)] = parse_colour_line(pal->read_line());
    pal->close();

    if (crc_table[1] == 0) crc_init(crc_table);  // a load before start-up's table (a tool, a test)
    int64_t chunk = find_palette_chunk(b);
    if (chunk < 0) plat::fatal("Palette not found inside image! " + image_path);
    s.seek(static_cast<size_t>(chunk));
    uint32_t len = b.peek_int_be(chunk);
    s.seek(static_cast<size_t>(chunk + 4));
    int64_t data = chunk + 8;
    // Entries past the 256 colours of a palette (a chunk no decoder accepts) stay as they are.
    int64_t entries = std::min<int64_t>(len / 3, static_cast<int64_t>(PALETTE_ENTRIES));
    for (int64_t j = 0; j < entries; ++j) {
        int32_t c = colours[static_cast<size_t>(j)];
        b.poke_byte(data + 3 * j, red(c));
        b.poke_byte(data + 3 * j + 1, green(c));
        b.poke_byte(data + 3 * j + 2, blue(c));
    }
    b.poke_int_be(data + len, crc_bank(b, static_cast<int32_t>(chunk + 4), static_cast<int32_t>(len + 4), crc_table));
    return 0;
}

plat::image_ptr load_pitch_tile(int32_t column, int32_t row, const std::string& palette_path) {
    std::string path = pitch_tile_path(column, row);
    plat::stream_ptr file = open_needed(path);
    auto bank = std::make_shared<plat::bank>();
    plat::stream_ptr buffer = plat::stream::over_bank(bank);
    plat::copy_stream(*file, *buffer, 4096);
    file->close();
    if (!palette_path.empty()) swap_png_palette(*buffer, *bank, palette_path, path);
    buffer->seek(0);
    set_mask_color(PITCH_MASK_COLOUR);
    plat::image_ptr img = plat::load_image(*buffer, plat::IMG_MASKED);
    // A square of the pitch missing would leave a hole the match cannot do without.
    if (!img) plat::fatal("Error while loading: " + path);
    return img;
}

t_pitch_tiles load_pitch_tiles(int32_t grass_type, int32_t time, int32_t sky) {
    t_pitch_tiles tiles;
    std::string palette = pitch_palette_path(grass_type, time, sky);
    // File order 00, 01, ..., 33: the first digit is the column; the palette is read per tile.
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t r = 0; r < 4; ++r) {
            plat::image_ptr tile = load_pitch_tile(c, r, palette);
            // The tiles are laid 512 pixels apart: another size leaves gaps or overlaps.
            check_picture_size(pitch_tile_path(c, r), tile->width(), tile->height(), PITCH_TILE_SIZE, PITCH_TILE_SIZE);
            tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] = tile;
        }
    return tiles;
}

// --- Crowd file ----------------------------------------------------------------------------

int32_t load_crowd(const std::string& path) {
    plat::stream_ptr s = plat::file_type(path) == plat::FILE_PLAIN ? plat::read_stream(path) : nullptr;
    if (!s) plat::fatal("Cannot load:" + path);
    s->read_line();  // the header
    // Six columns per field, stripped of blanks and control characters at both ends.
    auto field = [](const std::string& line, size_t i) {
        if (line.size() <= 6 * i) return std::string();
        std::string f = line.substr(6 * i, 6);
        size_t a = 0, e = f.size();
        while (a < e && static_cast<unsigned char>(f[a]) <= 32) ++a;
        while (e > a && static_cast<unsigned char>(f[e - 1]) <= 32) --e;
        return f.substr(a, e - a);
    };
    size_t lines = 0;
    while (!s->eof()) {
        std::string line = s->read_line();
        if (line.empty()) continue;
        // Every member is drawn each frame: a file far larger than any stand is cut short.
        if (++lines > MAX_CROWD_MEMBERS) {
            plat::print_error(path + " holds more than " + std::to_string(MAX_CROWD_MEMBERS) +
                              " crowd members: the rest are left out");
            break;
        }
        std::string tile = field(line, 2);
        int32_t typ = tile.empty() ? -1 : static_cast<unsigned char>(tile[0]) - 97;
        // A member naming no crowd tile has no picture to draw: it is left out.
        if (typ < 0 || typ > 4) continue;
        t_crowd m;
        m.x = plat::str_to_int(field(line, 0));
        m.y = plat::str_to_int(field(line, 1));
        m.typ = typ;
        m.rank = plat::str_to_int(field(line, 3));
        crowd_list.push_back(m);
    }
    s->close();
    return 0;
}

int32_t match_crowd_limit(const t_team& home, const t_team& away, int32_t menu_status) {
    // The rating is a whole number 0..9; a competition match fills one more rank of the stands.
    return static_cast<int32_t>(rank_match(home, away)) + (menu_status == 2 ? 1 : 0);
}

// --- Team sprite sheets --------------------------------------------------------------------

void load_team_sprites(int32_t bench_size, const t_loading_progress& progress) {
    int32_t n = match_squad_size(bench_size);
    // A sheet is made once a match for each side, kind and skin, in the kit worn in this match.
    for (auto& side : img_player) side.fill(nullptr);
    for (auto& side : img_keeper) side.fill(nullptr);
    for (size_t side = 0; side < 2; ++side) {
        for (int32_t j = 1; j <= n; ++j) {
            const std::shared_ptr<t_player>& p = player[side][static_cast<size_t>(j)];
            if (!p) continue;
            size_t s = skin_row(p->sk);
            // The role decides the sheet, wherever the player stands in the line-up.
            auto& sheet = p->pt == ROLE_G ? img_keeper[side][s] : img_player[side][s];
            if (!sheet) {
                sheet = p->load_image();
                const bool keeper = p->pt == ROLE_G;
                check_picture_size(p->sheet_path(), sheet->width(), sheet->height(),
                                   keeper ? KEEPER_SHEET_W : PLAYER_SHEET_W, keeper ? KEEPER_SHEET_H : PLAYER_SHEET_H);
            }
            p->img = sheet;
            if (progress) progress(0, static_cast<int32_t>(side), j);
        }
    }
    // Players of the same hair cut and colours share one hair sheet: it is only drawn, never
    // changed, so a second decoding of the same picture would hold the same pixels twice.
    struct t_hair_look {
        int32_t cut = 0;
        std::vector<int32_t> colours;  // the replacement pairs, old and new in turn
        plat::image_ptr sheet;
    };
    std::vector<t_hair_look> looks;
    for (size_t side = 0; side < 2; ++side) {
        for (int32_t j = 1; j <= n; ++j) {
            const std::shared_ptr<t_player>& p = player[side][static_cast<size_t>(j)];
            if (!p) continue;
            t_color_replacement_list list;
            p->add_hair_colors(list);
            t_hair_look look{p->ht, {}, nullptr};
            for (const t_rgb_pair& pair : list) {
                look.colours.push_back(pair.rgb_old);
                look.colours.push_back(pair.rgb_new);
            }
            auto same = std::find_if(looks.begin(), looks.end(), [&](const t_hair_look& l) {
                return l.cut == look.cut && l.colours == look.colours;
            });
            if (same == looks.end()) {
                look.sheet = p->load_hair();
                check_picture_size(p->hair_path(), look.sheet->width(), look.sheet->height(), HAIR_SHEET_W,
                                   HAIR_SHEET_H);
                same = looks.insert(looks.end(), std::move(look));
            }
            p->hair = same->sheet;
            if (progress) progress(1, static_cast<int32_t>(side), j);
        }
    }
}

// --- Stadium objects and match images ------------------------------------------------------

std::string ball_picture_name(int32_t grass_type, int32_t weather_effect, int32_t weather_intensity) {
    if (grass_type == 7 || grass_type == 8) return "ballsnow.png";
    if (grass_type == 0 && weather_effect == 2 && weather_intensity > 0) return "ballsnow.png";
    return "ball.png";
}

t_stadium_pictures load_stadium_pictures(int32_t grass_type, int32_t weather_effect, int32_t weather_intensity) {
    t_stadium_pictures pics;
    const std::string folder = "images";

    // Black is the mask colour here, left by the last hair sheet: a goal piece keeps its green.
    pics.goal_top[0] = load_image(folder, "goal-top-a.png", plat::IMG_MASKED, 0);
    pics.goal_top[1] = load_image(folder, "goal-top-b.png", plat::IMG_MASKED, 0);
    pics.flagpost = load_image(folder, "flagpost.png", plat::IMG_MASKED, 0);
    check_cells("flagpost.png", pics.flagpost);

    for (size_t i = 0; i < 2; ++i) {
        // Each coach wears its own team's first kit, so each needs a copy of its own.
        pics.coach[i] = load_image(folder, "coach.png", plat::IMG_MASKED, 0);
        check_cells("coach.png", pics.coach[i]);
        if (const t_kit* kit = first_kit(i)) kit->render_image(pics.coach[i]);
    }

    // The whole crowd wears the home team's first kit, whatever either team plays in.
    for (size_t i = 0; i < 5; ++i) {
        std::string file = std::string("tile_") + static_cast<char>('a' + i) + ".png";
        pics.crowd[i] = load_image(folder + "/stadium", file, plat::IMG_MASKED | plat::IMG_DYNAMIC, 0);
        if (const t_kit* kit = first_kit(0)) kit->render_image(pics.crowd[i]);
    }

    // Unmasked itself, this load makes 0x00F700 the mask colour of every masked load after it.
    pics.goal_btm = load_image(folder, "goal-btm.png", plat::IMG_PLAIN, PITCH_MASK_COLOUR);
    const std::string ball_file = ball_picture_name(grass_type, weather_effect, weather_intensity);
    pics.ball = load_image(folder, ball_file, plat::IMG_MASKED | plat::IMG_DYNAMIC, 0);
    check_picture_size(folder + "/" + ball_file, pics.ball->width(), pics.ball->height(), BALL_SHEET_W, BALL_SHEET_H);
    pics.replay = load_image(folder, "replay.png", plat::IMG_MASKED, 0);
    check_cells("replay.png", pics.replay);
    pics.speed = load_image(folder, "rspeed.png", plat::IMG_PLAIN, 0);
    check_cells("rspeed.png", pics.speed);

    // The effect's picture is loaded even with intensity 0.
    static const char* const WEATHER_FILES[4] = {"wind.png", "rain.png", "snow.png", "fog.png"};
    if (weather_effect >= 0 && weather_effect < 4) {
        pics.weather_effect = weather_effect;
        pics.weather = load_image(folder, WEATHER_FILES[weather_effect], plat::IMG_MASKED, 0);
        check_cells(WEATHER_FILES[weather_effect], pics.weather);
        if (weather_effect == 3) {
            pics.fog_w = pics.weather->width();
            pics.fog_h = pics.weather->height();
        }
    }
    pics.jumper = load_image(folder, "jumper.png", plat::IMG_PLAIN, 0);
    return pics;
}

// --- Shadows ---------------------------------------------------------------------------------

std::vector<std::array<std::string, 2>> shadow_files(int32_t time) {
    // By day one sun; at night one shadow per floodlight. Any time but day counts as night.
    const int32_t sheets = time == 0 ? 1 : 4;
    std::vector<std::array<std::string, 2>> files;
    for (int32_t k = 0; k < sheets; ++k) {
        const std::string n = std::to_string(k) + ".png";
        files.push_back({"images/player/shadows/player_" + n, "images/player/shadows/keeper_" + n});
    }
    return files;
}

void load_shadows() {
    const bool day = match_settings->time == 0;
    // Day shadows are dark and single; the floodlights' four are lighter.
    t_color_replacement_list list;
    list.add(0x404040, day ? grass->sha2 : grass->sha1);
    const auto files = shadow_files(match_settings->time);
    for (size_t k = 0; k < files.size(); ++k) {
        // Both kinds of shadow are drawn from 50 x 50 cells laid out like the keeper's sheet. Each
        // sheet is cut into its cells' shadows as soon as it is decoded and checked: the sheet
        // itself, nearly all of it transparent, is not kept.
        for (size_t kind = 0; kind < 2; ++kind) {
            const plat::image_ptr sheet = load_and_edit_png(files[k][kind], list, plat::IMG_MASKED, PITCH_MASK_COLOUR);
            check_picture_size(files[k][kind], sheet->width(), sheet->height(), KEEPER_SHEET_W, KEEPER_SHEET_H);
            (kind == 0 ? img_player_shadows : img_keeper_shadows)[k] = cut_shadow_sheet(sheet);
        }
    }
    // The ball's shadow cell is painted in two template shades, the lighter one first.
    if (ball && ball->img) {
        replace_image_color(ball->img, 0xFF005200u, static_cast<uint32_t>(set_alpha(grass->sha1, 255)));
        replace_image_color(ball->img, 0xFF001800u,
                            static_cast<uint32_t>(set_alpha(day ? grass->sha2 : grass->sha1, 255)));
    }
}

// --- Sounds ----------------------------------------------------------------------------------

void load_match_sounds() {
    sound = std::make_shared<t_sound>();
    const std::string sfx = "sfx";
    sound->intro = load_sound(sfx, "intro.ogg", 0);
    sound->crowd = load_sound(sfx, "crowd.ogg", 1);  // loops for the whole match
    sound->bounce = load_sound(sfx, "bounce.ogg", 0);
    sound->kick = load_sound(sfx, "kick.ogg", 0);
    sound->whistle = load_sound(sfx, "whistle.ogg", 0);
    sound->missgoal = load_sound(sfx, "missgoal.ogg", 0);
    sound->homegoal = load_sound(sfx, "homegoal.ogg", 0);
    sound->chant = load_sound(sfx, "chant.ogg", 0);
    sound->endgame = load_sound(sfx, "endgame.ogg", 0);
    channel = std::make_shared<t_channel>();

    // Loaded even with commentary off, so switching it on in the match finds every sample.
    const std::string commentary = "sfx/commentary";
    for (size_t k = 1; k <= comm_goal.size(); ++k)
        comm_goal[k - 1] = load_sound(commentary, "10" + std::to_string(k) + ".ogg", 0);
    for (size_t k = 1; k <= comm_owngoal.size(); ++k)
        comm_owngoal[k - 1] = load_sound(commentary, "20" + std::to_string(k) + ".ogg", 0);
    for (size_t k = 1; k <= comm_corner.size(); ++k)
        comm_corner[k - 1] = load_sound(commentary, "30" + std::to_string(k) + ".ogg", 0);

    // One channel for each use, kept for the whole match.
    chn_comm = plat::alloc_channel();
    for (plat::channel_ptr* ch : {&channel->intro, &channel->crowd, &channel->bounce, &channel->kick, &channel->whistle,
                                  &channel->missgoal, &channel->homegoal, &channel->chant, &channel->endgame})
        *ch = plat::alloc_channel();

    // The crowd starts with the loading, silent at volume 0.
    plat::set_channel_volume(channel->crowd, 0.1f * static_cast<float>(match_settings->sound_vol));
    plat::play_sound(sound->crowd, channel->crowd);
}

// --- Everything ------------------------------------------------------------------------------

void load_match_assets(const t_loading_progress& progress) {
    img_pitch = load_pitch_tiles(grass->grass_type, match_settings->time, match_settings->sky);
    load_team_sprites(match_settings->bench_size, progress);
    // The pitch tiles and the players' sheets are drawn as they are for the whole match, in the
    // few colours of their palettes: each is kept one byte a pixel.
    for (const auto& row : img_pitch)
        for (const auto& tile : row) plat::keep_indexed(tile);
    for (size_t side = 0; side < 2; ++side) {
        for (const auto& sheet : img_player[side]) plat::keep_indexed(sheet);
        for (const auto& sheet : img_keeper[side]) plat::keep_indexed(sheet);
        for (const auto& p : player[side])
            if (p) plat::keep_indexed(p->hair);
    }

    t_stadium_pictures pics =
        load_stadium_pictures(grass->grass_type, match_settings->weather_effect, match_settings->weather_intensity);
    for (size_t k = 0; k < 2; ++k)
        if (goal_tops[k]) goal_tops[k]->img = pics.goal_top[k];
    for (const auto& flag : flagposts)
        if (flag) flag->img = pics.flagpost;
    for (size_t i = 0; i < 2; ++i)
        if (coach[i]) coach[i]->img = pics.coach[i];
    img_crowd = pics.crowd;
    img_goal_btm = pics.goal_btm;
    ball->img = pics.ball;
    img_replay = pics.replay;
    img_speed = pics.speed;
    // Only the picture of this match's effect is replaced; the fog's size only with fog.
    switch (pics.weather_effect) {
        case 0:
            img_wind = pics.weather;
            break;
        case 1:
            img_rain = pics.weather;
            break;
        case 2:
            img_snow = pics.weather;
            break;
        case 3:
            img_fog = pics.weather;
            fog_w = pics.fog_w;
            fog_h = pics.fog_h;
            break;
        default:
            break;
    }
    img_jumper = pics.jumper;

    // The panels and fonts of the match screens, masked with the green in force since the
    // bottom goal.
    const std::string folder = "images";
    img_time = load_image(folder, "time.png", plat::IMG_MASKED, 0);
    check_cells("time.png", img_time);
    img_score = load_image(folder, "score.png", plat::IMG_MASKED, 0);
    check_cells("score.png", img_score);
    img_number = load_image(folder, "number.png", plat::IMG_MASKED, 0);
    check_cells("number.png", img_number);
    img_ucode10g = load_image(folder, "ucode_10.png", plat::IMG_MASKED, 0);
    img_ucode14g = load_image(folder, "ucode_14.png", plat::IMG_MASKED, 0);
    for (const auto& [charset, font] : {std::pair{10, img_ucode10g}, std::pair{14, img_ucode14g}})
        check_picture_size(folder + "/ucode_" + std::to_string(charset) + ".png", font->width(), font->height(),
                           font_sheet_width(charset), font_sheet_height(charset));
    img_tactics = load_image(folder, "tactics.png", plat::IMG_MASKED, 0);
    check_cells("tactics.png", img_tactics);
    // The fonts and the replay mark are only drawn: one byte a pixel, like the pitch.
    for (const plat::image_ptr& img : {img_ucode10g, img_ucode14g, img_replay}) plat::keep_indexed(img);

    team[0]->load_clnf(1);
    team[1]->load_clnf(1);

    crowd_list.clear();
    load_crowd("images/stadium/crowd.txt");
    crowd_limit = match_crowd_limit(*team[0], *team[1], menu ? menu->status : 0);

    load_shadows();
    load_match_sounds();
}
