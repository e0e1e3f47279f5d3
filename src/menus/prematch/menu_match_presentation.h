// Game mode 18: the last screen before a match: both teams with their emblems and kits, the
// first team's venue, and the time of day, pitch and weather (chosen in a friendly, drawn in a
// competition); PLAY MATCH hands the conditions to the match loading.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/t_game_mode.h"
#include "platform/image.h"

class t_widget;
class t_button;
class t_label;
class t_picture;

class MenuMatchPresentation : public t_game_mode {
public:
    MenuMatchPresentation();
    static const t_callback_table& callbacks();

    // The text of the time of day, of the weather state, and the weather state's picture column.
    std::u16string time_string() const;
    std::u16string weather_string() const;
    int32_t weather_offset() const;

    // Steps the time of day or the pitch type by step (+1 or -1), wrapping; a pitch step makes
    // the weather RANDOM.
    int32_t bc_time(int32_t step);
    int32_t bc_pitch(int32_t step);
    // The next weather state the pitch and the options allow.
    int32_t bc_weather();
    // Steps the kit of side 0 or 1 and shows it.
    int32_t bc_team_kit(int32_t side, int32_t step);
    // Hands the conditions to match_settings and starts the match loading.
    int32_t bc_play();
    // Back to the team selection or the competition's hub.
    int32_t bc_exit();

    plat::image_ptr img_block;      // marker of the current kit slot, 14 x 14
    plat::image_ptr img_light;      // time cells, 47 x 46: day, night, random
    plat::image_ptr img_pitches;    // pitch cells, 47 x 46: the nine pitch types, random
    plat::image_ptr img_weather;    // weather cells, 47 x 46: the eleven weather states
    int32_t time = 0;               // 0 DAY, 1 NIGHT, 2 RANDOM
    int32_t pitch_type = 0;         // 0 FROZEN .. 8 WHITE, 9 RANDOM
    int32_t weather_effect = 0;     // 0 wind, 1 rain, 2 snow, 3 fog, 4 RANDOM
    int32_t weather_intensity = 0;  // 0 none, 1 light, 2 strong
    int32_t sky = 0;                // 0 clear, 1 cloudy
    std::shared_ptr<t_button> w_time;
    std::shared_ptr<t_label> w_time_label;
    std::shared_ptr<t_button> w_pitch;
    std::shared_ptr<t_label> w_pitch_label;
    std::shared_ptr<t_button> w_weather;
    std::shared_ptr<t_label> w_weather_label;
    std::array<std::shared_ptr<t_picture>, 2> w_block;   // kit slot marker of each side
    std::array<std::shared_ptr<t_picture>, 2> w_image;   // kit picture of each side
    std::array<std::shared_ptr<t_picture>, 2> w_shadow;  // its shadow, drawn just before it
    std::shared_ptr<t_button> w_play;
    std::shared_ptr<t_button> w_exit;

private:
    // The conditions a competition match gets: its time, its pitch and a drawn weather.
    void draw_competition_conditions();
    void refresh_weather();
};

// Loads the kit picture of a side's current kit into img_kit_raw, and makes img_kit (in the
// kit's colours) and img_kit_shad (its flat shadow) from it.
void build_kit_images(int32_t side);
