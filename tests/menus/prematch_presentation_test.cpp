// The match presentation screen through the real loop: set-up and layout, the friendly's time,
// pitch and weather choices, the conditions a competition match draws, kits, PLAY MATCH and EXIT.
#include <gtest/gtest.h>

#include "core/widgets/t_button.h"
#include "core/widgets/t_label.h"
#include "core/widgets/t_picture.h"
#include "menus/prematch/menu_match_presentation.h"
#include "model/t_cup.h"
#include "model/t_league.h"
#include "platform/system.h"
#include "prematch_fixture.h"

using prematch_test::prematch_world;
namespace hl = plat::headless;

namespace {

class presentation_test : public prematch_world {
protected:
    // VORNA CITY (five kits) against ALDERPORT (three kits) in a friendly.
    MenuMatchPresentation& open_friendly() {
        load_match(u"zam", 1, CONTROL_PLAYER, u"zam", 2, CONTROL_COMPUTER);
        team[0]->dev = 2;
        menu->status = 1;
        open(18);
        return screen<MenuMatchPresentation>();
    }
    // The texts of the weather states met by pressing WEATHER n times, starting with the one shown.
    std::vector<std::u16string> weather_cycle(MenuMatchPresentation& s, int n) {
        std::vector<std::u16string> seen{s.w_weather_label->text};
        for (int i = 0; i < n; ++i) {
            click(s.w_weather);
            seen.push_back(s.w_weather_label->text);
            EXPECT_EQ(s.w_weather->frame_x, s.weather_offset());
        }
        return seen;
    }
};

TEST_F(presentation_test, AFriendlyOpensAtRandomWithBothTeamsTheirKitsAndTheVenue) {
    auto& s = open_friendly();
    shot("presentation_friendly");
    // The match globals are filled from the teams.
    EXPECT_EQ(p[0]->dev, 2);
    EXPECT_EQ(p[1]->dev, -1);
    for (int side = 0; side < 2; ++side)
        for (size_t j = 0; j < team[side]->players.size(); ++j) EXPECT_EQ(player[side][j + 1], team[side]->players[j]);
    EXPECT_EQ(player[0][0], nullptr);
    EXPECT_EQ(player[1][17], nullptr);
    // Everything RANDOM.
    EXPECT_EQ(s.w_time->frame_x, 2);
    EXPECT_EQ(s.w_pitch->frame_x, 9);
    EXPECT_EQ(s.w_weather->frame_x, 10);
    EXPECT_EQ(s.w_time_label->text, u"RANDOM");
    EXPECT_EQ(s.w_pitch_label->text, u"RANDOM");
    EXPECT_EQ(s.w_weather_label->text, u"RANDOM");
    EXPECT_EQ(s.w_time_label->x, 502);
    EXPECT_EQ(s.w_time_label->align, 1);
    // 39 widgets, and the city and stadium rows of the first team.
    EXPECT_EQ(s.widgets.size(), 43u);
    EXPECT_TRUE(widget(u"FRIENDLY"));
    EXPECT_TRUE(widget(u"CITY:"));
    EXPECT_TRUE(widget(u"BRELSTAD"));
    EXPECT_TRUE(widget(u"PARK ROAD"));
    EXPECT_EQ(widget(u"TIME:")->x, 512);
    EXPECT_EQ(widget(u"TIME:")->align, -1);
    EXPECT_EQ(s.selected_widget, s.w_play);
    // Selectable: the three conditions, the four kit arrows, PLAY MATCH and EXIT.
    int selectable = 0;
    for (auto& w : s.widgets) selectable += w->visible && w->active ? 1 : 0;
    EXPECT_EQ(selectable, 9);
    // Kits: slots by kit count, markers on kit 0, pictures at the panel edges with their shadows.
    EXPECT_EQ(s.w_block[0]->x, 70);
    EXPECT_EQ(s.w_block[1]->x, 844);
    const int kw = img_kit[1]->width();
    EXPECT_EQ(s.w_image[0]->x, 45);
    EXPECT_EQ(s.w_image[1]->x, 979 - kw);
    EXPECT_EQ(s.w_shadow[1]->x, 981 - kw);
    EXPECT_EQ(s.w_shadow[1]->y, 402);
    EXPECT_EQ(s.w_image[0]->image, img_kit[0]);
    EXPECT_EQ(s.w_shadow[0]->image, img_kit_shad[0]);
    int pink = 0, grey = 0;
    for (auto& w : s.widgets)
        if (w->y == 705 && w->w == 24) (w->body == 0xDA2A70 ? pink : grey) += 1;
    EXPECT_EQ(pink, 5 + 3);
    EXPECT_EQ(grey, 2);
    // VORNA CITY's 61 x 41 logo centred on (302, 490).
    bool logo = false;
    for (auto& w : s.widgets) logo |= w->image == team[0]->clnf && w->x == 271 && w->y == 469;
    EXPECT_TRUE(logo);
}

TEST_F(presentation_test, LineUpSlotsBeyondASquadHoldNoPlayerOfAnEarlierMatch) {
    // A first match of 22 and 16 players, then one of 16 and 22: every slot past a squad is empty.
    open_friendly();
    load_match(u"zam", 2, CONTROL_PLAYER, u"zam", 1, CONTROL_COMPUTER);
    open(18);
    for (int side = 0; side < 2; ++side) {
        const size_t n = team[side]->players.size();
        for (size_t j = 1; j < player[side].size(); ++j)
            EXPECT_EQ(player[side][j], j <= n ? team[side]->players[j - 1] : nullptr) << side << " " << j;
    }
}

TEST_F(presentation_test, TimeAndPitchStepBothWaysAndAPitchStepMakesTheWeatherRandom) {
    auto& s = open_friendly();
    click(s.w_time);  // RANDOM -> DAY
    EXPECT_EQ(s.time, 0);
    EXPECT_EQ(s.w_time_label->text, u"DAY");
    click(s.w_time);
    EXPECT_EQ(s.w_time_label->text, u"NIGHT");
    EXPECT_EQ(s.w_time->frame_x, 1);
    click(s.w_time, 2);
    click(s.w_time, 2);
    EXPECT_EQ(s.w_time_label->text, u"RANDOM");

    click(s.w_pitch);  // RANDOM -> FROZEN
    EXPECT_EQ(s.pitch_type, 0);
    EXPECT_EQ(s.w_pitch_label->text, pitch_types[0]);
    click(s.w_pitch, 2);
    EXPECT_EQ(s.pitch_type, 9);
    // From a pitch, WEATHER gives CLEAR, then CLOUDY; a pitch step puts RANDOM back.
    for (int i = 0; i < 5; ++i) click(s.w_pitch);
    ASSERT_EQ(s.pitch_type, 4);
    click(s.w_weather);
    EXPECT_EQ(s.w_weather_label->text, u"CLEAR");
    click(s.w_weather);
    EXPECT_EQ(s.w_weather_label->text, u"CLOUDY");
    EXPECT_EQ(s.w_weather->frame_x, 1);
    click(s.w_weather);
    EXPECT_EQ(s.w_weather_label->text, u"LIGHT WIND");
    shot("presentation_chosen");
    click(s.w_pitch);
    EXPECT_EQ(s.weather_effect, 4);
    EXPECT_EQ(s.sky, 1);
    EXPECT_EQ(s.w_weather_label->text, u"RANDOM");
    // WEATHER on a RANDOM pitch changes nothing.
    for (int i = 0; i < 6; ++i) click(s.w_pitch, 2);  // 5 back to 9
    ASSERT_EQ(s.pitch_type, 9);
    click(s.w_weather);
    EXPECT_EQ(s.w_weather_label->text, u"RANDOM");
    EXPECT_EQ(s.w_weather->frame_x, 10);
    // The weather has no fire 2 binding.
    click(s.w_pitch);
    click(s.w_weather, 2);
    EXPECT_EQ(s.w_weather_label->text, u"RANDOM");
}

TEST_F(presentation_test, TheWeatherCycleSkipsWhatThePitchAndTheOptionsForbid) {
    struct cycle_case {
        int pitch;
        int weather_max;
        std::vector<std::u16string> states;
    };
    const std::vector<cycle_case> cases = {
        {1,
         2,
         {u"RANDOM", u"CLEAR", u"CLOUDY", u"LIGHT WIND", u"STRONG WIND", u"LIGHT RAIN", u"STRONG RAIN", u"THIN FOG",
          u"THICK FOG", u"RANDOM"}},                                                         // MUDDY
        {4, 1, {u"RANDOM", u"CLEAR", u"CLOUDY", u"LIGHT WIND", u"THIN FOG", u"RANDOM"}},     // NORMAL
        {5, 2, {u"RANDOM", u"CLEAR", u"CLOUDY", u"LIGHT WIND", u"STRONG WIND", u"RANDOM"}},  // DRY
        {3,
         2,
         {u"RANDOM", u"CLEAR", u"CLOUDY", u"LIGHT WIND", u"STRONG WIND", u"LIGHT RAIN", u"THIN FOG", u"THICK FOG",
          u"RANDOM"}},                                        // SOFT: rain capped at 1
        {7, 0, {u"RANDOM", u"CLEAR", u"CLOUDY", u"RANDOM"}},  // SNOWED, weather off
    };
    for (const auto& c : cases) {
        settings.weather_max = c.weather_max;
        auto& s = open_friendly();
        s.bc_pitch(c.pitch - 9);  // from RANDOM (9) straight to the pitch
        ASSERT_EQ(s.pitch_type, c.pitch);
        EXPECT_EQ(weather_cycle(s, static_cast<int>(c.states.size()) - 1), c.states) << c.pitch;
        EXPECT_EQ(s.weather_intensity, 1);  // RANDOM reached through the cycle
        EXPECT_EQ(s.sky, 1);
    }
}

TEST_F(presentation_test, KitsStepWithWrapAroundAndTheirPicturesAreRebuilt) {
    auto& s = open_friendly();
    auto arrows = [&](int side, const char16_t* text) {
        for (auto& w : s.widgets)
            if (w->text == text && w->x == (side == 0 ? (text[0] == u'<' ? 262 : 302) : (text[0] == u'<' ? 682 : 722)))
                return w;
        return std::shared_ptr<t_widget>();
    };
    std::vector<int> kits, xs;
    for (int i = 0; i < 6; ++i) {
        click(arrows(0, u">"));
        kits.push_back(team[0]->kit);
        xs.push_back(s.w_block[0]->x);
    }
    EXPECT_EQ(kits, (std::vector<int>{1, 2, 3, 4, 0, 1}));
    EXPECT_EQ(xs, (std::vector<int>{94, 118, 142, 166, 70, 94}));
    EXPECT_EQ(team[1]->kit, 0);  // the other side keeps its kit
    click(arrows(1, u"<"));
    EXPECT_EQ(team[1]->kit, 2);  // three kits: back from 0 to 2
    EXPECT_EQ(s.w_block[1]->x, 844 + 48);
    // The pictures show the new images at the place they had.
    const int x1 = s.w_image[1]->x;
    EXPECT_EQ(s.w_image[1]->image, img_kit[1]);
    EXPECT_EQ(s.w_shadow[1]->image, img_kit_shad[1]);
    EXPECT_EQ(s.w_image[1]->x, x1);
    run(1);
    shot("presentation_kits");
    // The drawn shirt has the kit's shirt colour, not the template's (ALDERPORT's third kit: colour 3).
    const uint32_t shirt = plat::frame_pixel(s.w_image[1]->x + 75, s.w_image[1]->y + 100);
    EXPECT_NE(shirt & 0xFFFFFF, static_cast<uint32_t>(kit_template[0][1]));
    // Fire held on an arrow steps at the press, again 10 frames later, then every 4 frames.
    const auto fwd = arrows(0, u">");
    const int before = team[0]->kit;
    int start = plat::present_count();
    hl::schedule({start, hl::EV_MOUSE_MOVE, fwd->x + 19, fwd->y + 20});
    hl::schedule({start + 1, hl::EV_MOUSE_MOVE, fwd->x + 20, fwd->y + 20});
    hl::schedule({start + 2, hl::EV_MOUSE_DOWN, 1});
    hl::schedule({start + 21, hl::EV_MOUSE_UP, 1});
    run(24);
    EXPECT_EQ((team[0]->kit - before + 5) % 5, 4);  // the press, then frames 10, 14 and 18 of the hold
}

TEST_F(presentation_test, PlayMatchHandsTheConditionsOnAndExitLeavesLikeTheLineUp) {
    auto& s = open_friendly();
    team_list = std::make_shared<t_team_list>();
    click(s.w_play);
    EXPECT_EQ(mode(), 31);
    EXPECT_EQ(match_settings->time, 2);
    EXPECT_EQ(match_settings->pitch_type, 9);
    EXPECT_EQ(match_settings->weather_effect, 4);
    EXPECT_EQ(match_settings->weather_intensity, 0);
    EXPECT_EQ(match_settings->sky, 0);
    EXPECT_EQ(team_list, nullptr);

    auto& c = open_friendly();
    c.bc_time(-1);   // NIGHT
    c.bc_pitch(-3);  // HARD
    c.bc_weather();  // CLEAR
    c.bc_weather();  // CLOUDY
    click(c.w_play);
    EXPECT_EQ(match_settings->time, 1);
    EXPECT_EQ(match_settings->pitch_type, 6);
    EXPECT_EQ(match_settings->sky, 1);
    EXPECT_EQ(match_settings->weather_intensity, 0);

    struct exit_case {
        int status;
        int typ;
        int want;
    };
    for (const auto& e :
         {exit_case{1, -1, 12}, exit_case{2, 0, 21}, exit_case{2, 1, 29}, exit_case{0, -1, 18}, exit_case{3, -1, 18}}) {
        load_match(u"zam", 1, CONTROL_PLAYER, u"zam", 2, CONTROL_COMPUTER);
        competition = nullptr;
        if (e.typ == 0) competition = std::make_shared<t_league>();
        if (e.typ == 1) competition = std::make_shared<t_cup>();
        menu->status = e.status;
        open(18);
        click(screen<MenuMatchPresentation>().w_exit);
        EXPECT_EQ(mode(), e.want) << e.status;
    }
}

TEST_F(presentation_test, FullScreenAtAMissingSizeGreysPlayMatchAndSelectsExit) {
    settings.full_screen = 1;
    settings.gr_mode = 6;  // 1600 x 1200, not offered by this display
    auto& s = open_friendly();
    shot("presentation_unavailable");
    EXPECT_EQ(s.w_play->active, 0);
    EXPECT_EQ(s.w_play->body, 0x666666);
    EXPECT_EQ(s.selected_widget, s.w_exit);
    // Neither the keys nor the pointer reach it.
    tap(prematch_test::KEY_LEFT);
    EXPECT_NE(s.selected_widget, s.w_play);
    EXPECT_EQ(s.w_play->selected, 0);
    // In a window the same size is fine.
    settings.full_screen = 0;
    auto& w = open_friendly();
    EXPECT_EQ(w.w_play->active, 1);
    EXPECT_EQ(w.selected_widget, w.w_play);
}

TEST_F(presentation_test, ACompetitionMatchDrawsItsConditionsWhichCannotBeChanged) {
    auto league_ = std::make_shared<t_league>();
    league_->name = u"ZAMORIA LEAGUE";
    league_->time = 1;
    league_->byseason = 0;
    league_->pitch_type = 4;  // NORMAL: wind and fog only
    competition = league_;
    load_match(u"zam", 2, CONTROL_COMPUTER, u"zam", 1, CONTROL_COMPUTER);
    menu->status = 2;
    int light_wind = 0, thin_fog = 0, clear = 0;
    for (int seed = 1; seed <= 64; ++seed) {
        plat::rnd_seed(seed);
        open(18);
        auto& s = screen<MenuMatchPresentation>();
        EXPECT_EQ(s.time, 1);
        EXPECT_EQ(s.pitch_type, 4);
        EXPECT_NE(s.weather_effect, 4);
        EXPECT_LE(s.weather_intensity, 1);  // weather_max 1
        EXPECT_EQ(s.sky, s.weather_intensity == 0 || s.weather_effect == 0 ? 0 : 1);
        if (s.weather_intensity > 0) {
            EXPECT_TRUE(s.weather_effect == 0 || s.weather_effect == 3);
        }
        const auto& text = s.w_weather_label->text;
        light_wind += text == u"LIGHT WIND";
        thin_fog += text == u"THIN FOG";
        clear += text == u"CLEAR";
    }
    EXPECT_EQ(light_wind + thin_fog + clear, 64);
    EXPECT_GT(clear, light_wind + thin_fog);
    auto& s = screen<MenuMatchPresentation>();
    shot("presentation_league");
    EXPECT_TRUE(widget(u"ZAMORIA LEAGUE"));
    EXPECT_FALSE(widget_named(u"CITY:"));  // ALDERPORT has a stadium but no city
    EXPECT_EQ(widget(u"STADIUM:")->y, 150);
    for (auto* w : {&s.w_time, &s.w_pitch, &s.w_weather}) EXPECT_EQ((*w)->active, 0);
    // Up from PLAY MATCH finds nothing to select: the conditions above cannot be chosen.
    tap(prematch_test::KEY_UP);
    EXPECT_EQ(s.selected_widget, s.w_play);
    click(s.w_play);
    EXPECT_EQ(mode(), 31);
    EXPECT_EQ(match_settings->time, 1);
    EXPECT_EQ(match_settings->pitch_type, 4);
}

}  // namespace
