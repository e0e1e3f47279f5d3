// The match presentation screen.
#include "menus/prematch/menu_match_presentation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/common.h"
#include "core/constants.h"
#include "core/input.h"
#include "core/lib_image.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "core/t_backgrounds.h"
#include "core/t_game_action_queue.h"
#include "core/t_settings.h"
#include "core/widgets/t_button.h"
#include "core/widgets/t_fader.h"
#include "core/widgets/t_label.h"
#include "core/widgets/t_picture.h"
#include "menus/prematch/menu_set_team.h"
#include "model/data_weather_cap.h"
#include "model/lib_team_list.h"
#include "model/t_competition.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/system.h"

namespace {

// The game mode that bc_play asks game_action_queue for once the conditions are stored.
constexpr int32_t MODE_MATCH_LOADING = 31;

// The last value of each condition's range stands for RANDOM: times 0 to 1 then 2, pitches 0 to 8
// then 9, weather effects 0 to 3 then 4.
constexpr int32_t TIME_RANDOM = 2;
constexpr int32_t PITCH_RANDOM = 9;
constexpr int32_t WEATHER_RANDOM = 4;
// The shadow colour of the kit pictures.
constexpr int32_t KIT_SHADOW = 0x242424;

// Three shades that are handed to set_colors in the order body, light, dark.
struct colors {
    int32_t body, light, dark;
};

constexpr colors TITLE{0x008080, 0x00B2B4, 0x004040};
constexpr colors FRAME_ONLY{0, 0x8F8D8D, 0x404040};
constexpr colors ARROW{0x1D6DFF, 0x5B99FF, 0x0042AE};
constexpr colors PLAY{0xDC0000, 0xFF4141, 0x8C0000};
constexpr colors EXIT{0xC84200, 0xFF6519, 0x803300};
constexpr colors GREY{0x666666, 0x8F8D8D, 0x404040};
constexpr colors TEAM_NAME{0x1F1F95, 0x3030D4, 0x151563};
constexpr colors KIT_SLOT{0xDA2A70, 0xE45C92, 0xA41C52};

// Sets only the place and colours; each caller adds its own text, bindings and active flag.
std::shared_ptr<t_button> make_button(int32_t x, int32_t y, int32_t w, int32_t h, const colors& c) {
    auto b = std::make_shared<t_button>();
    b->set_geometry(x, y, w, h);
    b->set_colors(c.body, c.light, c.dark);
    return b;
}

// The label gets no size of its own, and its text is drawn at size 10 with the caller's alignment.
// Captions use -1 and the values beside them use 1.
std::shared_ptr<t_label> make_label(int32_t x, int32_t y, const std::u16string& text, int32_t align) {
    auto l = std::make_shared<t_label>();
    l->set_geometry(x, y, 0, 0);
    l->set_text(text, align, 10);
    return l;
}

std::shared_ptr<t_picture> make_picture(int32_t x, int32_t y, int32_t w, int32_t h, const plat::image_ptr& img) {
    auto p = std::make_shared<t_picture>();
    p->set_geometry(x, y, w, h);
    p->image = img;
    return p;
}

// A dark backdrop at 35% alpha, drawn behind the conditions box and the two team boxes.
std::shared_ptr<t_fader> make_panel(int32_t x, int32_t y, int32_t w, int32_t h) {
    auto f = std::make_shared<t_fader>();
    f->set_geometry(x, y, w, h);
    f->set_alpha_color(0.35f, 0x000000);
    return f;
}

// The menu title of the competition under way; none without a competition.
std::u16string title_text() {
    // Status 1 is a friendly and status 2 is a competition match. A status 2 with no competition
    // object falls through to the empty title.
    if (menu->status == 1) return gettext(u"FRIENDLY");
    if (menu->status == 2 && competition) return competition->get_menu_title();
    return u"";
}

// The highest intensity a pitch type (0 to 8) allows for an effect (0 to 3).
int32_t cap_of(int32_t pitch, int32_t effect) {
    // A pitch outside weather_cap's rows, or an effect outside 0 to 3 (WEATHER_RANDOM included),
    // gets a cap of 0, so only intensity 0 passes.
    if (pitch < 0 || pitch >= static_cast<int32_t>(weather_cap.size()) || effect < 0 || effect > 3) return 0;
    return weather_cap[pitch][effect];
}

// The x of a side's kit slot marker for its current kit.
int32_t block_x(int32_t side) { return 70 + 774 * side + 24 * team[side]->kit; }

}  // namespace

// Builds three images from one kit file. The path is split at its last '/', so "a/b/kit.png" loads
// "kit.png" from "a/b". The raw image stays unpainted and serves as the source of both copies. One
// copy is painted with the current kit, if that index exists; the other becomes the shadow.
void build_kit_images(int32_t side) {
    t_team& t = *team[side];
    const std::string path = t.get_image_path("kit");
    const size_t slash = path.rfind('/');
    img_kit_raw[side] = load_image(path.substr(0, slash), path.substr(slash + 1), IMG_FLAG_MASKED_DYNAMIC, 0);
    // A copy is taken so that painting the kit never reaches the raw image, which the shadow is
    // made from next.
    img_kit[side] = copy_image(img_kit_raw[side]);
    if (t.kit >= 0 && t.kit < static_cast<int32_t>(t.kits.size()) && t.kits[t.kit])
        t.kits[t.kit]->render_image(img_kit[side]);
    img_kit_shad[side] = copy_image(img_kit_raw[side]);
    image2shadow(img_kit_shad[side], KIT_SHADOW);
}

MenuMatchPresentation::MenuMatchPresentation() {
    // Lets the names bound to widgets below resolve through this screen's callback table.
    type_id = &callbacks();

    // The devices and line-ups of the coming match, whatever each side's control; the slots past
    // a squad hold nobody rather than players of an earlier line-up.
    for (int32_t s = 0; s < 2; ++s) {
        p[s]->dev = team[s]->dev;
        const auto& list = team[s]->players;
        // Slot 0 is skipped, and slot j takes list[j - 1]. With three players in the squad, slots
        // 1 to 3 hold them and every later slot holds null.
        for (size_t j = 1; j < player[s].size(); ++j) player[s][j] = j <= list.size() ? list[j - 1] : nullptr;
    }

    // Without a backgrounds object, img_background is left as it was.
    if (backgrounds) img_background = backgrounds->get("menu_match_presentation.jpg");
    img_block = load_image("images", "block.png", 0, 0);
    img_light = load_image("images", "light.png", 0, 0);
    img_pitches = load_image("images", "pitches.png", 0, 0);
    img_weather = load_image("images", "weather.png", 0, 0);
    for (int32_t s = 0; s < 2; ++s) {
        build_kit_images(s);
        team[s]->load_clnf(0);
    }

    // A friendly starts from the saved settings, and a competition draws its own conditions. Any
    // other status leaves the members at their initial values.
    if (menu->status == 1) {
        time = settings.time;
        pitch_type = settings.pitch_type;
        weather_effect = settings.weather_effect;
    } else if (menu->status == 2 && competition) {
        draw_competition_conditions();
    }

    // Only a friendly lets the player change time, pitch and weather; in a competition the three
    // buttons just show the drawn values.
    const bool friendly = menu->status == 1;
    add(make_panel(92, 84, 840, 231));
    add(make_panel(45, 370, 422, 365));
    add(make_panel(557, 370, 422, 365));

    auto title = make_button(92, 40, 840, 44, TITLE);
    title->set_text(title_text(), 0, 14);
    title->active = 0;
    add(title);

    w_time = make_button(260, 115, 50, 50, FRAME_ONLY);
    w_time->image = img_light;
    // The third argument picks the frame in the strip, and the callbacks later move it through
    // frame_x. Frame 2 on the light image stands for RANDOM.
    w_time->set_frame(47, 46, time, 0);
    // Binding the hold event as well makes a held button keep stepping.
    for (const char* ev : {"fire1_down", "fire1_hold"}) w_time->bind(ev, "bc_time", {u"+1"});
    for (const char* ev : {"fire2_down", "fire2_hold"}) w_time->bind(ev, "bc_time", {u"-1"});
    w_time->active = friendly ? 1 : 0;
    add(w_time);
    add(make_label(512, 190, gettext(u"TIME") + u":", -1));
    w_time_label = make_label(502, 190, time_string(), 1);
    add(w_time_label);

    w_pitch = make_button(260, 185, 50, 50, FRAME_ONLY);
    w_pitch->image = img_pitches;
    w_pitch->set_frame(47, 46, pitch_type, 0);
    for (const char* ev : {"fire1_down", "fire1_hold"}) w_pitch->bind(ev, "bc_pitch", {u"+1"});
    for (const char* ev : {"fire2_down", "fire2_hold"}) w_pitch->bind(ev, "bc_pitch", {u"-1"});
    w_pitch->active = friendly ? 1 : 0;
    add(w_pitch);
    add(make_label(512, 210, gettext(u"PITCH") + u":", -1));
    // Guards the index into pitch_types, so a stored pitch outside the table shows an empty label.
    const bool pitch_known = pitch_type >= 0 && pitch_type < static_cast<int32_t>(pitch_types.size());
    w_pitch_label = make_label(502, 210, pitch_known ? pitch_types[pitch_type] : u"", 1);
    add(w_pitch_label);

    w_weather = make_button(260, 255, 50, 50, FRAME_ONLY);
    w_weather->image = img_weather;
    w_weather->set_frame(47, 46, weather_offset(), 0);
    // The weather only steps forward.
    for (const char* ev : {"fire1_down", "fire1_hold"}) w_weather->bind(ev, "bc_weather");
    w_weather->active = friendly ? 1 : 0;
    add(w_weather);
    add(make_label(512, 230, gettext(u"WEATHER") + u":", -1));
    w_weather_label = make_label(502, 230, weather_string(), 1);
    add(w_weather_label);

    // One entry per arrow. Side and step reach bc_team_kit as strings, so "<" under side 1 steps
    // team[1]'s kit by -1.
    const struct {
        int32_t x;
        const char16_t* text;
        const char16_t* side;
        const char16_t* step;
    } arrows[4] = {
        {262, u"<", u"0", u"-1"}, {302, u">", u"0", u"+1"}, {682, u"<", u"1", u"-1"}, {722, u">", u"1", u"+1"}};
    for (const auto& a : arrows) {
        auto b = make_button(a.x, 640, 40, 40, ARROW);
        b->set_text(a.text, 0, 14);
        for (const char* ev : {"fire1_down", "fire1_hold"}) b->bind(ev, "bc_team_kit", {a.side, a.step});
        add(b);
    }

    w_play = make_button(352, 262, 240, 44, PLAY);
    w_play->set_text(gettext(u"PLAY MATCH"), 0, 14);
    w_play->bind("fire1_down", "bc_play");
    // Full screen at a size the display did not offer cannot start.
    const int32_t g = settings.gr_mode;
    const bool size_known = g >= 0 && g < static_cast<int32_t>(graphics_mode.size());
    if (settings.full_screen == 1 && (!size_known || graphics_mode[g][2] == 0)) {
        w_play->active = 0;
        w_play->set_colors(GREY.body, GREY.light, GREY.dark);
    }
    add(w_play);
    selected_widget = w_play;

    w_exit = make_button(622, 264, 144, 40, EXIT);
    w_exit->set_text(gettext(u"EXIT"), 0, 14);
    w_exit->bind("fire1_down", "bc_exit");
    add(w_exit);
    // If PLAY was greyed out, the starting selection moves to EXIT so that it lands on a widget
    // that reacts.
    if (selected_widget->active == 0) selected_widget = w_exit;

    for (int32_t t = 0; t < 2; ++t) {
        const t_team& tm = *team[t];
        auto name = make_button(45 + 512 * t, 340, 422, 30, TEAM_NAME);
        name->set_text(tm.name, 0, 14);
        name->active = 0;
        add(name);

        for (int32_t i = 0; i < 5; ++i) {
            // There are always five slots, and the first kit_count of them are coloured. Each
            // 24-wide slot starts at 65 + 774 * t + 24 * i, and block_x puts the 14-wide marker 5
            // pixels further right, centring it. Side 1 with kit 2 gives a slot at 887 and a
            // marker at 892.
            auto slot = make_button(65 + 774 * t + 24 * i, 705, 24, 18, i < tm.kit_count ? KIT_SLOT : GREY);
            slot->active = 0;
            add(slot);
        }
        w_block[t] = make_picture(block_x(t), 707, 14, 14, img_block);
        add(w_block[t]);

        // A null clnf yields a zero-size picture at the centre point.
        const int32_t ew = tm.clnf ? tm.clnf->width() : 0;
        const int32_t eh = tm.clnf ? tm.clnf->height() : 0;
        // Centred on x 302 + 420 * t and y 490; a 100-wide image on side 0 starts at x 252.
        add(make_picture(static_cast<int32_t>(302 + 420 * t - ew / 2.0), static_cast<int32_t>(490 - eh / 2.0), ew, eh,
                         tm.clnf));

        const int32_t kw = img_kit[t] ? img_kit[t]->width() : 0;
        const int32_t kh = img_kit[t] ? img_kit[t]->height() : 0;
        // Side 0's kit starts at x 45, and side 1's ends at x 979 whatever its width. The shadow
        // sits 2 pixels right of and below the kit.
        w_shadow[t] = make_picture(47 + t * (934 - kw), 402, kw, kh, img_kit_shad[t]);
        add(w_shadow[t]);
        w_image[t] = make_picture(45 + t * (934 - kw), 400, kw, kh, img_kit[t]);
        add(w_image[t]);
    }

    // City and stadium come from team[0] only, and each row is left out when its text is empty.
    if (!team[0]->city.empty()) {
        add(make_label(512, 130, gettext(u"CITY") + u":", -1));
        add(make_label(502, 130, team[0]->city, 1));
    }
    if (!team[0]->stadium.empty()) {
        add(make_label(512, 150, gettext(u"STADIUM") + u":", -1));
        add(make_label(502, 150, team[0]->stadium, 1));
    }
}

const t_callback_table& MenuMatchPresentation::callbacks() {
    // Chains to the base table. Each name here must match a string given to bind above.
    static const t_callback_table table{&t_game_mode::callbacks(),
                                        {
                                            bc("bc_time", &MenuMatchPresentation::bc_time),
                                            bc("bc_pitch", &MenuMatchPresentation::bc_pitch),
                                            bc("bc_weather", &MenuMatchPresentation::bc_weather),
                                            bc("bc_team_kit", &MenuMatchPresentation::bc_team_kit),
                                            bc("bc_play", &MenuMatchPresentation::bc_play),
                                            bc("bc_exit", &MenuMatchPresentation::bc_exit),
                                        }};
    return table;
}

void MenuMatchPresentation::draw_competition_conditions() {
    // The time comes from the competition. The effect is drawn from 0 to 3, so a competition never
    // uses WEATHER_RANDOM for it.
    time = competition->time;
    pitch_type = competition->get_pitch_type();
    weather_effect = plat::rnd_int(0, 3);
    const int32_t n = plat::rnd_int(1, 16);
    // 2 (strong) for n = 1, 1 (light) for 2 to 7, 0 (none) for 8 to 16.
    const auto q = static_cast<float>(std::log10(static_cast<double>(n)) / std::log10(4.0));
    // Before the caps, the chances are 1 in 16 strong, 6 in 16 light and 9 in 16 none.
    weather_intensity = 2 - F2Int(q);
    weather_intensity = std::min(weather_intensity, settings.weather_max);
    // The player's weather_max and the pitch's cap for the chosen effect can each only lower the
    // intensity.
    weather_intensity = std::min(weather_intensity, cap_of(pitch_type, weather_effect));
    // The sky is cloudy only when weather is left and its effect is not 0, which the strings
    // tables show is wind.
    sky = weather_intensity == 0 || weather_effect == 0 ? 0 : 1;
}

// --- Conditions --------------------------------------------------------------------------------

std::u16string MenuMatchPresentation::time_string() const {
    switch (time) {
        case 0:
            return gettext(u"DAY");
        case 1:
            return gettext(u"NIGHT");
        case 2:
            return gettext(u"RANDOM");
        default:
            return u"";
    }
}

std::u16string MenuMatchPresentation::weather_string() const {
    static const char16_t* const light_states[4] = {u"LIGHT WIND", u"LIGHT RAIN", u"LIGHT SNOW", u"THIN FOG"};
    static const char16_t* const strong_states[4] = {u"STRONG WIND", u"STRONG RAIN", u"STRONG SNOW", u"THICK FOG"};
    // Checked first because effect 4 is past the end of both string tables.
    if (weather_effect == WEATHER_RANDOM) return gettext(u"RANDOM");
    if (weather_intensity == 0) return gettext(sky == 0 ? u"CLEAR" : u"CLOUDY");
    if (weather_effect < 0 || weather_effect > 3) return u"";
    if (weather_intensity == 1) return gettext(light_states[weather_effect]);
    if (weather_intensity == 2) return gettext(strong_states[weather_effect]);
    return u"";
}

int32_t MenuMatchPresentation::weather_offset() const {
    // Frames in the weather strip: 0 is clear and 1 cloudy, then 2 * effect + intensity + 1. Light
    // wind is 2, strong wind 3 and strong fog 9, with RANDOM at 10.
    if (weather_effect == WEATHER_RANDOM) return 10;
    if (weather_intensity == 0) return sky;
    return 2 * weather_effect + weather_intensity + 1;
}

// Called after every weather change, so that the picture and the label never disagree.
void MenuMatchPresentation::refresh_weather() {
    w_weather->frame_x = weather_offset();
    w_weather_label->set_text(weather_string(), 1, 10);
}

int32_t MenuMatchPresentation::bc_time(int32_t step) {
    // Steps within 0 to TIME_RANDOM; the picture frame index equals the time value.
    time = rotate(time, 0, TIME_RANDOM, step);
    w_time->frame_x = time;
    w_time_label->set_text(time_string(), 1, 10);
    return 0;
}

int32_t MenuMatchPresentation::bc_pitch(int32_t step) {
    pitch_type = rotate(pitch_type, 0, PITCH_RANDOM, step);
    // Any change of pitch puts the weather back to RANDOM, to be chosen again for the new pitch.
    weather_effect = WEATHER_RANDOM;
    // Set together with RANDOM, although weather_offset shows frame 10 for RANDOM whatever the
    // sky.
    sky = 1;
    w_pitch->frame_x = pitch_type;
    w_pitch_label->set_text(pitch_types[pitch_type], 1, 10);
    refresh_weather();
    return 0;
}

int32_t MenuMatchPresentation::bc_weather() {
    // Before the loop, a clear sky first becomes cloudy. After that each press walks RANDOM,
    // clear, cloudy, light wind, strong wind, light rain and onward up to strong fog, then back to
    // RANDOM.
    if (pitch_type == PITCH_RANDOM) {
        // A random pitch keeps a random weather.
    } else if (weather_intensity == 0 && sky == 0) {
        sky = 1;
    } else {
        // RANDOM is always allowed, so the loop ends there at the latest.
        for (;;) {
            // Leaving RANDOM lands on effect 0 at intensity 0, with sky set to 0 below, which
            // shows as clear.
            if (weather_effect == WEATHER_RANDOM) {
                weather_effect = 0;
                weather_intensity = 0;
            } else if (weather_intensity < 2) {
                ++weather_intensity;
            } else {
                // Moving past effect 3 gives effect 4, RANDOM, which always passes the check.
                weather_effect = (weather_effect + 1) % 5;
                weather_intensity = 1;
            }
            // A step above the pitch's cap or weather_max is skipped, and the loop goes on to the
            // next one.
            const bool allowed =
                weather_effect == WEATHER_RANDOM ||
                (weather_intensity <= cap_of(pitch_type, weather_effect) && weather_intensity <= settings.weather_max);
            // Recomputed on every step so that the state it stops on has a sky that matches it.
            sky = weather_intensity == 0 || weather_effect == 0 ? 0 : 1;
            if (allowed) break;
        }
    }
    refresh_weather();
    return 0;
}

// --- Kits, play and exit -----------------------------------------------------------------------

int32_t MenuMatchPresentation::bc_team_kit(int32_t side, int32_t step) {
    // A team with no kits would make the range 0 to -1, so it is left alone, as is any side other
    // than 0 or 1.
    if (side < 0 || side > 1 || team[side]->kit_count < 1) return 0;
    t_team& t = *team[side];
    t.kit = rotate(t.kit, 0, t.kit_count - 1, step);
    build_kit_images(side);
    // The marker follows the new kit in the same way as when the screen was built.
    w_block[side]->x = block_x(side);
    // The pictures keep the place and size they got when the screen was built.
    w_image[side]->image = img_kit[side];
    w_shadow[side]->image = img_kit_shad[side];
    return 0;
}

int32_t MenuMatchPresentation::bc_play() {
    // All five conditions are copied as they stand, including any RANDOM values.
    match_settings->time = time;
    match_settings->sky = sky;
    match_settings->pitch_type = pitch_type;
    match_settings->weather_effect = weather_effect;
    match_settings->weather_intensity = weather_intensity;
    // team_list is set to null only for a friendly; a competition keeps it.
    if (menu->status == 1) team_list = nullptr;
    // The switch to the match loading mode goes through game_action_queue rather than happening
    // inside this callback.
    game_action_queue->push(ACTION_SET_MODE, MODE_MATCH_LOADING);
    return 0;
}

int32_t MenuMatchPresentation::bc_exit() {
    leave_match_preparation();
    return 0;
}
