// The bench: the pan there and back over a held phase at every match width, the edge tests on
// the bench side's device, the BENCH panel's highlight and calls, the FORMATION panel's exchanges
// and substitutions, and a tactics change that stays with the team.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "match/phases/t_match_bench_enter.h"
#include "match/phases/t_match_bench_exit.h"
#include "match/phases/t_match_bench_formation.h"
#include "match/phases/t_match_bench_substitutions.h"
#include "match/phases/t_match_bench_tactics.h"
#include "match/phases/t_match_starting_positions.h"
#include "match/sim/t_coach.h"
#include "model/t_tactics.h"
#include "phase_fixture.h"

namespace {

using actions = std::vector<std::pair<int32_t, int32_t>>;
using keys = std::initializer_list<int32_t>;

// Makes view_distance reachable for the table of the arrival test.
class probe : public t_match_bench_exit {
public:
    using t_match_bench::view_distance;
};

class Bench : public phase_test::phase_world {
protected:
    std::array<std::shared_ptr<t_tactics>, 18> saved_tactics;
    t_key_set k0;  // side 0's key set

    void SetUp() override {
        phase_world::SetUp();
        saved_tactics = tactics_array;
        // The presets list their own base formation; the user slots that of the 4-4-2.
        for (int32_t i = 0; i < 18; ++i) {
            tactics_array[i] = std::make_shared<t_tactics>();
            tactics_array[i]->based_on = i < 12 ? i : 0;
        }
        k0 = settings.key[0];
        team[0]->control = CONTROL_PLAYER;
        p[0]->dev = 1;
        p[1]->dev = 2;
        bench_status->team = 0;
        bench_status->target_x = -290;  // at 800 wide
        bench_status->target_y = -20;
        for (int32_t i = 0; i < 2; ++i) {
            coach[i] = std::make_shared<t_coach>();
            coach[i]->x = -546;
            coach[i]->y = bench_seat_y(i, 0);
            // Everybody standing at his target: the eleven on the pitch, the five on their seats.
            for (int32_t j = 1; j <= 16; ++j) {
                auto& pl = *player[i][j];
                pl.status = j <= 11 ? STATUS_PLAYING : STATUS_BENCH;
                pl.x = pl.tx = j <= 11 ? static_cast<float>(30 * j - 200) : -546.0f;
                pl.y = pl.ty =
                    j <= 11 ? static_cast<float>((2 * i - 1) * 20 * j) : static_cast<float>(bench_seat_y(i, j - 11));
            }
        }
    }

    void TearDown() override {
        tactics_array = saved_tactics;
        for (auto& c : coach) c.reset();
        phase_world::TearDown();
    }

    // One frame of a screen with exactly these keys held.
    static void step(t_game_mode& m, keys held) {
        let_go();
        for (int32_t k : held) hold(k);
        m.update();
    }
    static void steps(t_game_mode& m, std::initializer_list<keys> frames) {
        for (const auto& f : frames) step(m, f);
    }
};

TEST_F(Bench, ArrivalCountsWholePixelsAndTheEdgeOfTheWindow) {
    struct row {
        int32_t w, h;
        float cam_x, cam_y;
        int32_t tx, ty;
        double dist;
    };
    // The view's centre is (camera + half the screen - the centre spot's pixel).
    const std::vector<row> rows = {
        {800, 600, 156.0f, 598.0f, -290, -20, 0.0},   // centred on the bench
        {800, 600, 165.9f, 598.0f, -290, -20, 9.0},   // 9.9 px off counts 9
        {800, 600, 162.0f, 606.0f, -290, -20, 10.0},  // 6 and 8: not yet below 10
        {800, 600, 146.1f, 598.0f, -290, -20, 9.0},   // truncated toward zero on the other side too
        {1600, 1200, 100.0f, 298.0f, 69, -20, 0.0},   // held at the right edge, the bench beyond it
        {1680, 1050, 20.0f, 373.0f, 105, -20, 0.0},
        {1680, 1050, 19.0f, 373.0f, 105, -20, 92.0},    // not yet at the edge
        {1280, 1024, 420.0f, 386.0f, -74, -20, 288.0},  // at the edge, the point inside the window
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << " " << r.cam_x << " " << r.cam_y);
        screen_w = r.w;
        screen_h = r.h;
        camera->x = r.cam_x;
        camera->y = r.cam_y;
        EXPECT_DOUBLE_EQ(probe::view_distance(r.tx, r.ty), r.dist);
    }
}

TEST_F(Bench, EnterAndExitOneFrameEach) {
    struct row {
        int32_t mode;
        float off;  // the view's centre this far right of the mode's target at the start
        bool esc;
        actions queued;
        int32_t coach_status, coach_x;
    };
    const std::vector<row> rows = {
        {MODE_BENCH_ENTER, 0.0f, false, {{ACTION_SET_MODE, MODE_BENCH_SUBSTITUTIONS}}, 1, COACH_STANDING_X},
        {MODE_BENCH_ENTER, 0.0f, true, {{ACTION_SET_MODE, MODE_BENCH_SUBSTITUTIONS}}, 1, COACH_STANDING_X},
        {MODE_BENCH_ENTER, 300.0f, false, {}, 0, COACH_SEATED_X},
        {MODE_BENCH_ENTER, 300.0f, true, {{ACTION_SET_MODE, MODE_BENCH_EXIT}}, 0, COACH_SEATED_X},
        {MODE_BENCH_EXIT, 0.0f, true, {{ACTION_RETURN, 0}}, 0, COACH_SEATED_X},  // Esc plays no part
        {MODE_BENCH_EXIT, 40.0f, true, {}, 0, COACH_SEATED_X},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.mode << " " << r.off << " " << r.esc);
        coach[0]->status = 0;
        coach[0]->x = COACH_SEATED_X;
        bench_status->old_target_x = 120;
        bench_status->old_target_y = 300;
        const int32_t tx = r.mode == MODE_BENCH_ENTER ? bench_status->target_x : 120;
        const int32_t ty = r.mode == MODE_BENCH_ENTER ? bench_status->target_y : 300;
        camera->x = static_cast<float>(tx + 846 - 400) + r.off;
        camera->y = static_cast<float>(ty + 918 - 300);
        std::shared_ptr<t_match_bench> m;
        if (r.mode == MODE_BENCH_ENTER)
            m = std::make_shared<t_match_bench_enter>();
        else
            m = std::make_shared<t_match_bench_exit>();
        drain();
        step(*m, r.esc ? keys{KEY_ESC} : keys{});
        EXPECT_EQ(drain(), r.queued);
        EXPECT_EQ(coach[0]->status, r.coach_status);
        EXPECT_EQ(coach[0]->x, r.coach_x);
    }
}

// The bench called over a held phase through the game loop at every match width: the pan reaches
// the bench (at 1600 and 1680 wide the camera's window ends short of it), Esc takes it back, and
// the held phase resumes at the ring entry and with the fields it had.
TEST_F(Bench, OpensAtEveryWidthAndLeavesTheHeldPhaseAsItWas) {
    const std::vector<std::pair<int32_t, int32_t>> sizes = {{640, 480},   {800, 600},   {1024, 768},
                                                            {1280, 1024}, {1600, 1200}, {1680, 1050}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(w);
        plat::open_surface(w, h);
        screen_w = w;
        screen_h = h;
        bench_status->target_x = static_cast<int32_t>(-650.0 + static_cast<double>(0.45f) * w);
        camera->x = static_cast<float>((1700 - w) / 2);
        camera->y = 500.0f;
        vcamera_x.fill((1700 - w) / 2);
        vcamera_y.fill(500);
        g->modes.clear();
        drain();
        // Everybody far from his kick-off place, so the held phase goes on walking.
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 1; j <= 11; ++j) player[i][j]->x = player[i][j]->y = 0.0f;
        game_action_queue->push(ACTION_SET_MODE, MODE_STARTING_POSITIONS);
        g->run_frame();
        g->run_frame();
        const auto held = std::dynamic_pointer_cast<t_match_starting_positions>(g->fg_mode);
        ASSERT_TRUE(held);
        held->bench(0);
        g->run_frame();  // the held phase's last frame, then the call
        const int32_t at = frame, frame0 = held->frame0;
        const int32_t view_x = vcamera_x[frame], view_y = vcamera_y[frame];
        const int32_t pan = run_until(MODE_BENCH_SUBSTITUTIONS, 1500);
        EXPECT_LE(pan, 1500);
        EXPECT_EQ(frame, at);  // the ring entry of the held phase, rewritten, never advanced
        EXPECT_EQ(coach[0]->status, 1);
        hold(KEY_ESC);
        EXPECT_LE(run_until(MODE_BENCH_EXIT, 2), 2);
        let_go();
        for (int32_t n = 0; n < 1500 && g->fg_mode != held; ++n) g->run_frame();
        ASSERT_EQ(g->fg_mode, held);
        EXPECT_EQ(frame, at);
        EXPECT_EQ(held->frame0, frame0);
        EXPECT_EQ(coach[0]->status, 0);
        EXPECT_EQ(coach[0]->x, COACH_SEATED_X);
        // Back where the view was, to the pixel.
        EXPECT_NEAR(vcamera_x[frame], view_x, 1);
        EXPECT_NEAR(vcamera_y[frame], view_y, 1);
        EXPECT_EQ(team[0]->controlled, nullptr);
        EXPECT_EQ(team[1]->controlled, nullptr);
    }
}

TEST_F(Bench, EscWhilePanningGoesStraightBack) {
    game_action_queue->push(ACTION_SET_MODE, MODE_STARTING_POSITIONS);
    for (int32_t j = 1; j <= 11; ++j) player[0][j]->x = player[0][j]->y = 0.0f;
    g->run_frame();
    const auto held = std::dynamic_pointer_cast<t_match_phase>(g->fg_mode);
    ASSERT_TRUE(held);
    coach[0]->status = 1;  // left standing by an earlier visit
    held->bench(0);
    g->run_frame();  // the call
    const int32_t at = frame;
    g->modes.clear();
    hold(KEY_ESC);
    g->run_frame();
    let_go();
    EXPECT_EQ(g->modes, std::vector<int32_t>{MODE_BENCH_EXIT});
    EXPECT_EQ(coach[0]->status, 0);  // he sits down though he never stood up on this visit
    for (int32_t n = 0; n < 1500 && g->fg_mode != held; ++n) g->run_frame();
    EXPECT_EQ(g->fg_mode, held);
    EXPECT_EQ(g->modes, std::vector<int32_t>{MODE_BENCH_EXIT});  // no panel opened
    EXPECT_EQ(frame, at);
}

// Where the three panels put their frames, shadows and row bands at 800 x 600, and the colours
// that tell the rows apart: the current tactics red, the highlight pulsing toward blue (toward
// yellow while a substitute waits), a row marked for an exchange green. Each shadow is probed on
// the two columns right of the art, so it shows whether the bench art is loaded or not.
TEST_F(Bench, PanelsDrawTheirRowsWhereTheyBelong) {
    enum look { WHITE, DARK, SHADOW, RED, BLUE, GREEN, YELLOW };
    struct probe_at {
        int32_t x, y;
        look want;
    };
    auto is = [](uint32_t c, look want) {
        const int32_t r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
        switch (want) {
            case WHITE:
                return r == 255 && g == 255 && b == 255;
            case DARK:
                return r < 20 && g < 20 && b < 20;
            case SHADOW:
                return r == 0 && g == 25 && b == 0;
            case RED:
                return r > 100 && g < 40 && b < 40;
            case BLUE:
                return b > 20 && b > 2 * r && b > 2 * g;
            case GREEN:
                return g > 100 && r < 40 && b < 40;
            case YELLOW:
                return r > 20 && g > 20 && r > 2 * b && g > 2 * b;
        }
        return false;
    };
    auto check = [&](const std::vector<probe_at>& probes) {
        for (const auto& pr : probes) {
            const uint32_t c = plat::frame_buffer()[pr.y * plat::surface_width() + pr.x] & 0xFFFFFFu;
            EXPECT_TRUE(is(c, pr.want)) << pr.x << "," << pr.y << " is " << std::hex << c << " not look " << pr.want;
        }
    };
    auto clear = [] {
        plat::reset_draw_state();
        plat::set_cls_color(0, 0, 0);
        plat::cls();
    };

    {  // BENCH: X 266, Y 200, five places, the third highlighted
        SCOPED_TRACE("bench");
        t_match_bench_substitutions m;
        bench_status->selected_pos = 3;
        clear();
        m.draw_bench_players();
        check({{391, 200, WHITE},
               {274, 210, DARK},
               {433, 250, SHADOW},
               {274, 370, BLUE},
               {274, 354, DARK},
               {391, 325, WHITE},
               {391, 412, WHITE},
               {391, 416, DARK}});  // the list frame ends after five rows
    }
    {  // FORMATION: X 266, Y 150; row 4 marked, row 6 highlighted while a substitute waits
        SCOPED_TRACE("formation");
        t_match_bench_formation m;
        m.for_swap = 4;
        bench_status->selected_pos = 6;
        bench_status->for_subs = 12;
        clear();
        m.draw_formation();
        check({{391, 150, WHITE},
               {274, 337, GREEN},
               {274, 369, YELLOW},
               {274, 353, DARK},
               {274, 449, DARK},
               {391, 457, WHITE},
               {433, 200, SHADOW}});
    }
    {  // tactics: X 301, Y 114; the team plays slot 2, slot 5 highlighted
        SCOPED_TRACE("tactics");
        team[0]->tactics = 2;
        t_match_bench_tactics m;
        m.selected_tactics = 5;
        clear();
        m.draw_tactics_switch();
        check({{391, 194, WHITE},
               {309, 239, RED},
               {309, 287, BLUE},
               {309, 207, DARK},
               {309, 479, DARK},
               {433, 120, SHADOW},
               {391, 489, WHITE}});
    }
}

// The edge tests on the bench side's device, seen through the tactics panel: a row moves when
// the stick is let go and once however long it was held, a one-frame push moves nothing, fire 1
// acts on release and ends the frame's handling, a sideways push or Esc leaves at once, and the
// other side's device plays no part.
TEST_F(Bench, EdgeTestsOnTheBenchSidesDevice) {
    const t_key_set& k1 = settings.key[1];
    struct row {
        const char* what;
        int32_t start;
        std::vector<std::vector<int32_t>> frames;
        int32_t selected, tactics;
        actions queued;
    };
    const std::vector<row> rows = {
        {"down held, let go", 3, {{k0.key_down}, {k0.key_down}, {k0.key_down}, {}}, 4, 3, {}},
        {"down for one frame only", 3, {{k0.key_down}, {}, {}}, 3, 3, {}},
        {"up on slot 0 wraps", 0, {{k0.key_up}, {k0.key_up}, {}}, 17, 0, {}},
        {"down on slot 17 wraps", 17, {{k0.key_down}, {k0.key_down}, {}}, 0, 17, {}},
        {"fire on the current tactics", 5, {{k0.button_1}, {}}, 5, 5, {{ACTION_SET_MODE, MODE_BENCH_SUBSTITUTIONS}}},
        {"fire held is not yet released", 5, {{k0.button_1}, {k0.button_1}}, 5, 5, {}},
        {"down, then fire: a new tactics",
         2,
         {{k0.key_down}, {k0.key_down}, {k0.button_1}, {}},
         3,
         3,
         {{ACTION_SET_MODE, MODE_BENCH_SUBSTITUTIONS}}},
        {"fire released with a sideways push: one action",
         2,
         {{k0.key_down}, {k0.key_down}, {k0.button_1}, {k0.key_left}},
         3,
         3,
         {{ACTION_SET_MODE, MODE_BENCH_SUBSTITUTIONS}}},
        {"sideways drops the highlight",
         2,
         {{k0.key_down}, {k0.key_down}, {k0.key_right}},
         3,
         2,
         {{ACTION_SET_MODE, MODE_BENCH_SUBSTITUTIONS}}},
        {"Esc held", 2, {{KEY_ESC}}, 2, 2, {{ACTION_SET_MODE, MODE_BENCH_SUBSTITUTIONS}}},
        {"the other side's device", 2, {{k1.key_down}, {k1.key_down}, {k1.button_1}, {k1.key_left}}, 2, 2, {}},
    };
    team[1]->control = CONTROL_PLAYER;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        team[0]->tactics = r.start;
        *p[0] = t_input{};
        p[0]->dev = 1;
        t_match_bench_tactics m;
        drain();
        for (const auto& f : r.frames) {
            let_go();
            for (int32_t k : f) hold(k);
            m.update();
            if (m.has_left()) break;
        }
        EXPECT_EQ(m.selected_tactics, r.selected);
        EXPECT_EQ(team[0]->tactics, r.tactics);
        EXPECT_EQ(drain(), r.queued);
        EXPECT_EQ(coach[0]->status, r.tactics != r.start ? 3 : 0);
        coach[0]->status = 0;
    }
}

TEST_F(Bench, HighlightWrapsAndFreezesWithoutSubstitutionsLeft) {
    struct row {
        int32_t subs_count, allowed;
        std::vector<int32_t> moves;  // -1 up, +1 down, each held two frames and let go
        int32_t selected;
        int32_t coach_status;  // warming goes on 250 ticks after the highlight left a bench player
    };
    const std::vector<row> rows = {
        {0, 3, {-1}, 5, 2},                // up on the title row: the last bench place
        {0, 3, {1, 1, 1, 1, 1, 1}, 0, 2},  // down on the last place: the title row
        {2, 3, {1, 1}, 2, 2},
        {3, 3, {-1}, 0, 1},  // all used: the highlight stays on the title row
        {0, 0, {1, 1}, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.subs_count << "/" << r.allowed << " " << r.moves.size());
        team[0]->subs_count = r.subs_count;
        match_settings->substitutions = r.allowed;
        coach[0]->status = 1;
        bench_status->selected_pos = 4;  // a stale row from an earlier visit
        t_match_bench_substitutions m;
        for (int32_t mv : r.moves) {
            const int32_t key = mv < 0 ? k0.key_up : k0.key_down;
            steps(m, {{key}, {key}, {}});
        }
        EXPECT_EQ(bench_status->selected_pos, r.selected);
        // The highlighted bench player stands out of the column of seats, warming up.
        for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(player[0][11 + i]->x, i == r.selected ? -530.0f : -546.0f) << i;
        EXPECT_EQ(coach[0]->status, r.coach_status);
        EXPECT_TRUE(drain().empty());
    }
}

TEST_F(Bench, CallingASubstitute) {
    // Roles on the bench: a goalkeeper, a midfielder and a right winger, whom nobody in the squad
    // matches: his first fallback (left wing) neither, the second (midfield) does.
    player[0][12]->pt = ROLE_G;
    player[0][13]->pt = ROLE_M;
    player[0][14]->pt = 4;
    player[0][15]->status = STATUS_SUBSTITUTED;
    struct row {
        int32_t place;
        bool left_too;  // a sideways push in the frame fire 1 is let go
        int32_t tactics;
        int32_t proposed;
        actions queued;
    };
    const actions to_formation = {{ACTION_SET_MODE, MODE_BENCH_FORMATION}};
    const std::vector<row> rows = {
        {0, true, 0, 0, to_formation},  // the title row: the formation panel, nobody called
        {1, false, 0, 1, to_formation},
        {2, true, 0, 6, to_formation},  // the first midfielder in the squad list
        {3, false, 0, 6, to_formation},
        {2, false, 1, 5, to_formation},  // formation order 0 1 2 3 6 4 5 ..: row 5 holds list entry 6
        {4, false, 0, 4, {}},            // gone off: nothing, and the highlight stays
        {4, true, 0, 4, {{ACTION_SET_MODE, MODE_BENCH_EXIT}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.place << " " << r.left_too << " " << r.tactics);
        team[0]->tactics = r.tactics;
        t_match_bench_substitutions m;
        for (int32_t i = 0; i < r.place; ++i) steps(m, {{k0.key_down}, {k0.key_down}, {}});
        drain();
        steps(m, {{k0.button_1}, r.left_too ? keys{k0.key_left} : keys{}});
        EXPECT_EQ(drain(), r.queued);
        if (r.place == 0) {
            EXPECT_EQ(bench_status->for_subs, 0);
            EXPECT_EQ(bench_status->selected_pos, 0);
            continue;
        }
        auto& pl = *player[0][11 + r.place];
        if (r.place == 4) {
            EXPECT_EQ(pl.status, STATUS_SUBSTITUTED);
            EXPECT_EQ(bench_status->for_subs, 0);
            continue;
        }
        EXPECT_EQ(pl.status, STATUS_PLAYING);
        EXPECT_EQ(pl.tx, -530.0f);
        EXPECT_EQ(pl.ty, -12.0f);  // beside the halfway line toward side 0's bench (bench_side +1)
        EXPECT_EQ(bench_status->for_subs, 11 + r.place);
        EXPECT_EQ(bench_status->selected_pos, r.proposed);
        pl.status = STATUS_BENCH;
        pl.tx = -546.0f;
        pl.ty = static_cast<float>(bench_seat_y(0, r.place));
    }
}

TEST_F(Bench, ExchangeSwapsEntriesAndTargets) {
    // Formation order 0 1 2 3 6 4 5 ..: rows 3 and 5 are match slots 3 and 7.
    team[0]->tactics = 1;
    auto a = player[0][3], b = player[0][7];
    a->tx = 100.7f;
    a->ty = -200.6f;
    b->tx = -50.2f;
    b->ty = 30.9f;
    const auto stored = team[0]->players;
    bench_status->selected_pos = 3;
    t_match_bench_formation m;
    steps(m, {{k0.button_1}, {}});  // mark row 3
    EXPECT_EQ(m.for_swap, 3);
    EXPECT_EQ(coach[0]->status, 0);
    steps(m, {{k0.key_down}, {k0.key_down}, {}, {k0.key_down}, {k0.key_down}, {}});
    ASSERT_EQ(bench_status->selected_pos, 5);
    steps(m, {{k0.button_1}, {}});
    EXPECT_EQ(player[0][3], b);
    EXPECT_EQ(player[0][7], a);
    // The one now in row 5's slot walks to the other's target unchanged; the other to his old
    // target in whole pixels.
    EXPECT_EQ(a->tx, -50.2f);
    EXPECT_EQ(a->ty, 30.9f);
    EXPECT_EQ(b->tx, 100.0f);
    EXPECT_EQ(b->ty, -200.0f);
    EXPECT_EQ(m.for_swap, 0);
    EXPECT_EQ(coach[0]->status, 3);
    EXPECT_EQ(coach[0]->timer, COACH_CHANGE_TICKS);
    EXPECT_EQ(team[0]->players, stored);
    EXPECT_EQ(team[0]->subs_count, 0);
    EXPECT_TRUE(drain().empty());

    // Fire twice on one row marks and unmarks it: nothing moves.
    coach[0]->status = 1;
    steps(m, {{k0.button_1}, {}, {k0.button_1}, {}});
    EXPECT_EQ(m.for_swap, 0);
    EXPECT_EQ(player[0][7], a);
    EXPECT_EQ(coach[0]->status, 1);
}

TEST_F(Bench, SubstitutionIntoTheGoalkeepersSlot) {
    const auto keeper = player[0][1], sub = player[0][14];  // an attacker
    const auto stored = team[0]->players;
    sub->pt = ROLE_A;
    t_match_bench_substitutions s;
    steps(s, {{k0.key_down}, {k0.key_down}, {}, {k0.key_down}, {k0.key_down}, {}, {k0.key_down}, {k0.key_down}, {}});
    steps(s, {{k0.button_1}, {}});
    ASSERT_EQ(bench_status->for_subs, 14);
    t_match_bench_formation f;
    // While a substitute waits no row can be marked: fire on row 1 takes the goalkeeper off.
    for (int32_t n = 0; n < 12 && bench_status->selected_pos != 1; ++n) steps(f, {{k0.key_up}, {k0.key_up}, {}});
    ASSERT_EQ(bench_status->selected_pos, 1);
    const float kx = keeper->tx, ky = keeper->ty;
    drain();
    steps(f, {{k0.button_1}, {}});
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(player[0][1], sub);
    EXPECT_EQ(player[0][14], keeper);
    EXPECT_EQ(sub->status, STATUS_PLAYING);
    EXPECT_EQ(keeper->status, STATUS_SUBSTITUTED);
    EXPECT_EQ(sub->tx, kx);
    EXPECT_EQ(sub->ty, ky);
    EXPECT_EQ(keeper->tx, -530.0f);  // off by the waiting spot
    EXPECT_EQ(keeper->ty, -12.0f);
    EXPECT_EQ(team[0]->subs_count, 1);
    EXPECT_EQ(bench_status->for_subs, 0);
    EXPECT_EQ(coach[0]->status, 4);
    EXPECT_EQ(team[0]->players, stored);
    // The panels list him in row 1 now, and the one gone off can never be called again.
    EXPECT_EQ(t_match_bench_formation::row_slot(0, 1), 1);
}

TEST_F(Bench, LeavingWithASubstituteWaitingSendsHimBack) {
    struct row {
        const char* what;
        std::vector<int32_t> frame;  // the keys of the frame that leaves, after fire 1 is up
        actions queued;
    };
    const std::vector<row> rows = {
        {"title row", {}, {{ACTION_SET_MODE, MODE_BENCH_TACTICS}}},
        {"sideways", {k0.key_right}, {{ACTION_SET_MODE, MODE_BENCH_SUBSTITUTIONS}}},
        {"Esc", {KEY_ESC}, {{ACTION_SET_MODE, MODE_BENCH_SUBSTITUTIONS}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        t_match_bench_substitutions s;
        steps(s, {{k0.key_down}, {k0.key_down}, {}, {k0.key_down}, {k0.key_down}, {}});
        steps(s, {{k0.button_1}, {}});
        ASSERT_EQ(bench_status->for_subs, 13);
        t_match_bench_formation f;
        drain();
        if (std::string(r.what) == "title row") {
            bench_status->selected_pos = 0;
            steps(f, {{k0.button_1}, {k0.key_right}});  // the sideways push in that frame is not acted on
        } else {
            steps(f, {{}});
            let_go();
            for (int32_t k : r.frame) hold(k);
            f.update();
        }
        EXPECT_EQ(drain(), r.queued);
        auto& pl = *player[0][13];
        EXPECT_EQ(pl.status, STATUS_BENCH);
        EXPECT_EQ(pl.tx, -530.0f);
        EXPECT_EQ(pl.ty, static_cast<float>(bench_seat_y(0, 2)));
        EXPECT_EQ(bench_status->for_subs, 0);
        EXPECT_EQ(bench_status->selected_pos, 0);
        EXPECT_EQ(team[0]->subs_count, 0);
        pl.x = pl.tx = -546.0f;
    }
}

// A whole visit through the game loop for a side played by a human and one coached: fire 2 in a
// stoppage opens the bench, a substitute comes on, two players exchange places, the tactics
// change, the bench closes and the match is left; the team keeps its new tactics.
TEST_F(Bench, AVisitSubstitutesExchangesChangesTacticsAndReturns) {
    for (int32_t control : {CONTROL_PLAYER, CONTROL_COACH}) {
        SCOPED_TRACE(control);
        team[0]->control = control;
        team[0]->tactics = 0;
        team[0]->subs_count = 0;
        const std::shared_ptr<t_team> kept = team[0];
        const auto stored = kept->players;
        for (int32_t j = 1; j <= 16; ++j) player[0][j] = kept->players[static_cast<size_t>(j - 1)];
        for (int32_t j = 1; j <= 11; ++j) player[0][j]->status = STATUS_PLAYING;
        for (int32_t j = 12; j <= 16; ++j) player[0][j]->status = STATUS_BENCH;
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 1; j <= 11; ++j) player[i][j]->x = player[i][j]->y = 0.0f;
        drain();
        g->modes.clear();
        game_action_queue->push(ACTION_SET_MODE, MODE_STARTING_POSITIONS);
        g->run_frame();
        const auto held = g->fg_mode;

        auto frame_with = [&](keys held_keys) {
            let_go();
            for (int32_t k : held_keys) hold(k);
            g->run_frame();
        };
        auto tap = [&](int32_t key, int32_t times = 1) {
            for (int32_t n = 0; n < times; ++n) {
                frame_with({key});
                frame_with({key});
                frame_with({});
            }
        };
        auto fire = [&] {
            frame_with({k0.button_1});
            frame_with({});
        };

        frame_with({k0.button_2});
        frame_with({k0.button_2});
        let_go();
        ASSERT_LE(run_until(MODE_BENCH_SUBSTITUTIONS, 400), 400);
        struct xy {
            float x, y;
        };
        std::array<xy, 12> targets{};
        for (int32_t j = 1; j <= 11; ++j) targets[j] = {player[0][j]->tx, player[0][j]->ty};
        const auto sub = player[0][13], off = player[0][10], a = player[0][2], b = player[0][3];

        tap(k0.key_down, 2);  // bench place 2
        fire();               // called: the first attacker's row, 10, is proposed
        ASSERT_EQ(g->modes.back(), MODE_BENCH_FORMATION);
        ASSERT_EQ(bench_status->selected_pos, 10);
        fire();  // he comes on for the player of row 10
        EXPECT_EQ(player[0][10], sub);
        EXPECT_EQ(player[0][13], off);
        tap(k0.key_up, 8);  // row 2
        fire();
        tap(k0.key_down);
        fire();  // rows 2 and 3 exchanged
        EXPECT_EQ(player[0][2], b);
        EXPECT_EQ(player[0][3], a);
        tap(k0.key_up, 3);
        fire();  // the title row: the tactics panel
        ASSERT_EQ(g->modes.back(), MODE_BENCH_TACTICS);
        tap(k0.key_down);
        fire();
        ASSERT_EQ(g->modes.back(), MODE_BENCH_SUBSTITUTIONS);
        EXPECT_EQ(kept->tactics, 1);
        frame_with({k0.key_left});
        let_go();
        ASSERT_EQ(g->modes.back(), MODE_BENCH_EXIT);
        for (int32_t n = 0; n < 1500 && g->fg_mode != held; ++n) g->run_frame();
        ASSERT_EQ(g->fg_mode, held);

        // Only the substitution and the exchange moved targets: the tactics wait for play.
        EXPECT_EQ(sub->tx, targets[10].x);
        EXPECT_EQ(sub->ty, targets[10].y);
        EXPECT_EQ(a->tx, targets[3].x);
        EXPECT_EQ(b->tx, targets[2].x);
        for (int32_t j : {1, 4, 5, 6, 7, 8, 9, 11}) {
            EXPECT_EQ(player[0][j]->tx, targets[j].x) << j;
            EXPECT_EQ(player[0][j]->ty, targets[j].y) << j;
        }
        EXPECT_EQ(kept->subs_count, 1);
        EXPECT_EQ(sub->status, STATUS_PLAYING);
        EXPECT_EQ(off->status, STATUS_SUBSTITUTED);

        hold(KEY_ESC);
        ASSERT_LE(run_until(19, 5), 5);  // the match is left for the screen after a friendly
        let_go();
        EXPECT_EQ(kept->tactics, 1);
        EXPECT_EQ(kept->players, stored);
        // The next match of this pass opens on a clean surface.
        plat::open_surface(800, 600);
    }
}

}  // namespace
