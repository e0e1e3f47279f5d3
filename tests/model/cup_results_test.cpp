// Cup results: who goes through after 90 minutes, extra time, penalties, on aggregate or on
// away goals, the status text of each tie and the log lines of every reported score.
#include <gtest/gtest.h>

#include "competition_fixtures.h"
#include "model/t_cup.h"
#include "platform/system.h"

using namespace comp_test;

namespace {

// Marks a step answer that the loop below does not check at all. It is negative so that it can
// never match a team index of 0 or 1, and it must stay apart from kNone, which does get checked.
constexpr int kAny = -9;  // not checked
// Expects `m->qualified` to be null, which means the tie is not yet decided after this step.
constexpr int kNone = -1;

// One reported score. `type` is the kind passed to `set_result`: 0 for the 90-minute score, 1 for
// the running score after extra time, 2 for the shoot-out, as the log lines in EveryScoreIsLogged
// show. `g0` and `g1` belong to teams[0] and teams[1] as they stand in the match being played.
struct step {
    int type, g0, g1;
    // Answers after this score, or kAny. The hub asks for penalties only after extra time when
    // extra time is due.
    int extra_time, penalties;
    int qualified;       // kNone, 0 teams[0], 1 teams[1]
    const char* status;  // {h} and {a} stand for the names of teams[0] and teams[1]
};

// `legs`, `extra_time` and `penalties` go into the only round; `away_goals` goes into the cup.
// `first_leg` is played only when `legs` is 2 and it is non-empty, so one-leg cases leave it as
// {}.
struct tie_case {
    const char* what;
    int legs, extra_time, penalties, away_goals;
    std::vector<int> first_leg;  // two-leg rounds: the first leg's score, its home side first
    int replays;                 // level first matches played before the steps
    std::vector<step> steps;
};

// Runs f with standard output captured and dropped (the cup logs every step).
template <class F>
void quiet(F f) {
    // Captures are not nested here, so each call fetches its capture and drops it before the next
    // one opens.
    testing::internal::CaptureStdout();
    f();
    testing::internal::GetCapturedStdout();
}

// Substitutes team names into an expected status. For example, "{a} WIN 4-3 ON PENALTIES" becomes
// teams[1]'s name followed by " WIN 4-3 ON PENALTIES". The 3 passed to `replace` is the length of
// each key.
std::string expand(std::string s, const t_match& m) {
    for (auto [key, side] : {std::pair{"{h}", 0}, std::pair{"{a}", 1}})
        for (size_t at; (at = s.find(key)) != std::string::npos;) s.replace(at, 3, utf8(m.teams[side]->name));
    return s;
}

}  // namespace

// Each case builds a one-round cup, which is therefore a final with two teams. It replays any
// earlier legs or level matches, then feeds the steps in order and checks what the cup answers
// after each one.
TEST(CupResults, TiesAreDecidedAsTheRoundSays) {
    const tie_case cases[] = {
        {"one leg: level after 90 minutes goes to extra time, won there",
         1,
         1,
         0,
         0,
         {},
         0,
         {{0, 1, 1, 1, 0, kNone, ""}, {1, 2, 1, kAny, 0, 0, "AFTER EXTRA TIME 90 MINUTES 1-1"}}},
        {"one leg: still level after extra time, no penalties: replayed",
         1,
         1,
         0,
         0,
         {},
         0,
         {{0, 1, 1, 1, 0, kNone, ""}, {1, 2, 2, kAny, 0, kNone, ""}}},
        {"one leg: won in 90 minutes", 1, 1, 1, 0, {}, 0, {{0, 0, 3, 0, 0, 1, ""}}},
        {"extra time only in a replay: none in the first match", 1, 2, 0, 0, {}, 0, {{0, 1, 1, 0, 0, kNone, ""}}},
        {"extra time only in a replay: the replay gets it",
         1,
         2,
         0,
         0,
         {},
         1,
         {{0, 0, 0, 1, 0, kNone, ""}, {1, 1, 0, kAny, 0, 0, "AFTER EXTRA TIME 90 MINUTES 0-0"}}},
        {"no extra time, penalties: straight to the shoot-out",
         1,
         0,
         1,
         0,
         {},
         0,
         {{0, 0, 0, 0, 1, kNone, ""}, {2, 3, 4, kAny, kAny, 1, "{a} WIN 4-3 ON PENALTIES"}}},
        {"penalties after a level extra time",
         1,
         1,
         1,
         0,
         {},
         0,
         {{0, 1, 1, 1, kAny, kNone, ""},
          {1, 1, 1, kAny, 1, kNone, ""},
          {2, 5, 4, kAny, kAny, 0, "{h} WIN 5-4 ON PENALTIES AFTER EXTRA TIME"}}},
        {"penalties after goals in extra time show the 90 minutes",
         1,
         1,
         1,
         0,
         {},
         0,
         {{0, 1, 1, 1, kAny, kNone, ""},
          {1, 2, 2, kAny, 1, kNone, ""},
          {2, 2, 4, kAny, kAny, 1, "{a} WIN 4-2 ON PENALTIES AFTER EXTRA TIME 90 MINUTES 1-1"}}},
        {"penalties only in a replay: none in the first match", 1, 0, 2, 0, {}, 0, {{0, 2, 2, 0, 0, kNone, ""}}},
        {"a replay won on penalties never shows the 90 minutes",
         1,
         2,
         2,
         0,
         {},
         1,
         {{0, 1, 1, 1, kAny, kNone, ""},
          {1, 2, 2, kAny, 1, kNone, ""},
          {2, 4, 3, kAny, kAny, 0, "{h} WIN 4-3 ON PENALTIES AFTER EXTRA TIME"}}},
        {"a replay won in 90 minutes", 1, 1, 0, 0, {}, 2, {{0, 2, 0, 0, 0, 0, ""}}},
        {"first leg decides nothing", 2, 1, 1, 1, {}, 0, {{0, 2, 1, 0, 0, kNone, ""}}},
        {"first leg decides nothing, level either", 2, 1, 1, 1, {}, 0, {{0, 0, 0, 0, 0, kNone, ""}}},
        // First leg A 2-1 B; in the second leg B is teams[0].
        {"away goals after 90 minutes",
         2,
         1,
         1,
         1,
         {2, 1},
         0,
         {{0, 1, 0, 0, 0, 0, "2-2 ON AGGREGATE {h} WIN ON AWAY GOALS"}}},
        {"away goals off: extra time", 2, 1, 0, 0, {2, 1}, 0, {{0, 1, 0, 1, 0, kNone, "1ST LEG 2-1"}}},
        {"away goals after extra time: none after 90 minutes",
         2,
         1,
         0,
         2,
         {2, 1},
         0,
         {{0, 1, 0, 1, 0, kNone, "1ST LEG 2-1"},
          {1, 1, 0, kAny, 0, 0, "2-2 ON AGGREGATE {h} WIN ON AWAY GOALS AFTER EXTRA TIME"}}},
        {"away goals in extra time count for the away side",
         2,
         1,
         0,
         2,
         {2, 1},
         0,
         {{0, 1, 0, 1, 0, kNone, "1ST LEG 2-1"},
          {1, 3, 2, kAny, 0, 1, "4-4 ON AGGREGATE {a} WIN ON AWAY GOALS AFTER EXTRA TIME"}}},
        {"level aggregate and away goals after extra time: undecided",
         2,
         1,
         0,
         2,
         {2, 1},
         0,
         {{0, 1, 0, 1, 0, kNone, "1ST LEG 2-1"}, {1, 2, 1, kAny, 0, kNone, "1ST LEG 2-1"}}},
        {"away goals after extra time without extra time: a replay",
         2,
         0,
         1,
         2,
         {2, 1},
         0,
         {{0, 1, 0, 0, 0, kNone, "1ST LEG 2-1"}}},
        {"won on aggregate", 2, 1, 0, 1, {2, 1}, 0, {{0, 3, 0, 0, 0, 0, "{h} WIN 4-2 ON AGGREGATE"}}},
        {"lost on aggregate after extra time",
         2,
         1,
         0,
         0,
         {2, 1},
         0,
         {{0, 1, 0, 1, 0, kNone, "1ST LEG 2-1"}, {1, 1, 2, kAny, 0, 1, "{a} WIN 4-2 ON AGGREGATE AFTER EXTRA TIME"}}},
        {"second leg to penalties",
         2,
         1,
         1,
         0,
         {2, 1},
         0,
         {{0, 1, 0, 1, kAny, kNone, "1ST LEG 2-1"},
          {1, 1, 0, kAny, 1, kNone, "1ST LEG 2-1"},
          {2, 3, 5, kAny, kAny, 1, "{a} WIN 5-3 ON PENALTIES AFTER EXTRA TIME"}}},
        {"second leg: level with the same away goals goes to penalties",
         2,
         0,
         1,
         1,
         {1, 1},
         0,
         {{0, 1, 1, 0, 1, kNone, "1ST LEG 1-1"}, {2, 4, 2, kAny, kAny, 0, "{h} WIN 4-2 ON PENALTIES"}}},
        {"second leg: penalties after goals in extra time",
         2,
         1,
         1,
         0,
         {0, 0},
         0,
         {{0, 0, 0, 1, kAny, kNone, "1ST LEG 0-0"},
          {1, 1, 1, kAny, 1, kNone, "1ST LEG 0-0"},
          {2, 1, 3, kAny, kAny, 1, "{a} WIN 3-1 ON PENALTIES AFTER EXTRA TIME 90 MINUTES 0-0"}}},
    };
    // Kept alive for the whole loop, because the expected statuses are the translated texts.
    translations tr;
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        t_cup c;
        c.name = u"CUP";
        // Called before the round settings below, so round 0 is the final and then gets this
        // case's options.
        c.set_rounds(1);
        c.round[0].legs = k.legs;
        c.round[0].extra_time = k.extra_time;
        c.round[0].penalties = k.penalties;
        c.away_goals = k.away_goals;
        quiet([&] {
            c.initialize(make_teams(2));
            // The second leg swaps the sides. After A 2-1 B, B is teams[0]; B winning 1-0 then
            // makes 2-2 on aggregate, with B's one away goal against A's none, so "{h} WIN ON AWAY
            // GOALS".
            if (k.legs == 2 && !k.first_leg.empty()) {
                c.set_result(k.first_leg[0], k.first_leg[1], 0);
                c.next_match();
            }
            // Each level 0-0 match sends the tie to a replay. After `replays` of them, the steps
            // are played in that replay, which is what the "if replay" settings (value 2) depend
            // on.
            for (int r = 0; r < k.replays; ++r) {
                c.set_result(0, 0, 0);
                c.next_match();
            }
        });
        // Fetched once, because the same match object stays current through all the steps of this
        // leg or replay.
        auto m = c.get_match();
        for (auto& s : k.steps) {
            // A later step overwrites the earlier score of its own kind. The 90-minute score stays
            // in `result_after90`, and a type-1 score adds the extra-time view.
            quiet([&] { c.set_result(s.g0, s.g1, s.type); });
            // Extra time is asked about only right after the 90-minute step; the steps that come
            // later use kAny.
            if (s.extra_time != kAny) {
                EXPECT_EQ(c.play_extra_time(), s.extra_time) << s.g0 << "-" << s.g1;
            }
            if (s.penalties != kAny) {
                EXPECT_EQ(c.play_penalties(), s.penalties) << s.g0 << "-" << s.g1;
            }
            // Compared by pointer, so this checks which team object went through, not just whether
            // some team did.
            EXPECT_EQ(m->qualified, s.qualified == kNone ? nullptr : m->teams[s.qualified]) << s.g0 << "-" << s.g1;
            EXPECT_EQ(utf8(m->status), expand(s.status, *m));
        }
        // The cup is a final: deciding the tie ends it with the winner alone in the queue.
        EXPECT_EQ(c.ended, m->qualified ? 1 : 0);
        EXPECT_EQ(c.qualified_teams.size(), m->qualified ? 1u : 0u);
    }
}

// The first capture swallows whatever `initialize` prints. The second holds exactly the three
// score lines, each followed by its STATUS line.
TEST(CupResults, EveryScoreIsLogged) {
    translations tr;
    testing::internal::CaptureStdout();
    t_cup c;
    c.set_rounds(1);
    // Extra time is left at its default of 1, so a level 90 minutes leads on to extra time and
    // then to penalties.
    c.round[0].penalties = 1;
    c.initialize(make_teams(2));
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    c.set_result(1, 1, 0);
    c.set_result(2, 2, 1);
    c.set_result(3, 4, 2);
    auto m = c.get_match();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Setting result after 90 mins for match 0 to 1:1\nSTATUS: \n"
              "Setting result after extra time for match 0 to 2:2\nSTATUS: \n"
              "Setting penalties result for match 0 to 3:4\nSTATUS: " +
                  utf8(m->teams[1]->name) + " WIN 4-3 ON PENALTIES AFTER EXTRA TIME 90 MINUTES 1-1\n");
    // `result` keeps the latest non-penalty score, which here is the 2-2 after extra time, while
    // the first 1-1 stays in `result_after90`.
    EXPECT_EQ(m->result, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(m->result_after90, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(m->result_penalties, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(m->includes_extra_time, 1);
}

TEST(CupResults, UnknownScoreTypeCountsAsNinetyMinutesWithoutALogLine) {
    testing::internal::CaptureStdout();
    t_cup c;
    c.set_rounds(1);
    c.initialize(make_teams(2));
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    // Type 7 is none of 0, 1 or 2. It prints no "Setting result" line but is stored and judged as
    // a 90-minute score, so 2-0 decides the tie.
    c.set_result(2, 0, 7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "STATUS: \n");
    auto m = c.get_match();
    EXPECT_EQ(m->result_after90, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(m->qualified, m->teams[0]);
}

// Two rounds with four teams give two semi-finals and then a final.
TEST(CupResults, OnlyTheFinalEndsTheCup) {
    testing::internal::CaptureStdout();
    t_cup c;
    c.set_rounds(2);
    c.initialize(make_teams(4));
    c.set_result(1, 0, 0);
    EXPECT_EQ(c.ended, 0);
    EXPECT_EQ(c.qualified_teams.size(), 1u);
    // A score reported again for a decided tie does not queue its winner twice.
    c.set_result(2, 0, 0);
    EXPECT_EQ(c.qualified_teams.size(), 1u);
    c.next_match();
    c.set_result(0, 1, 0);
    c.next_match();
    EXPECT_EQ(c.current_round, 1);
    // The round keeps its default extra time of 1, so a level final stays open until the type-1
    // score.
    c.set_result(0, 0, 0);
    EXPECT_EQ(c.ended, 0);
    c.set_result(1, 0, 1);
    EXPECT_EQ(c.ended, 1);
    ASSERT_EQ(c.qualified_teams.size(), 1u);
    EXPECT_EQ(c.qualified_teams[0], c.get_match()->teams[0]);
    testing::internal::GetCapturedStdout();
}

// EXPECT_EXIT runs each block in a child process and expects exit code 255 with this message on
// standard error.
TEST(CupResults, ImpossibleStatesStopTheProgram) {
    EXPECT_EXIT(
        {
            t_cup c;
            c.set_rounds(1);
            c.round[0].penalties = 1;
            c.initialize(make_teams(2));
            c.set_result(0, 0, 0);
            c.set_result(3, 3, 2);  // a level shoot-out
        },
        testing::ExitedWithCode(255), "Invalid state in cup");
    // Without extra time or penalties the level first match goes to a replay. Penalties are then
    // switched on in the middle of the tie before a level replay.
    EXPECT_EXIT(
        {
            t_cup c;
            c.set_rounds(1);
            c.round[0].extra_time = 0;
            c.initialize(make_teams(2));
            c.set_result(0, 0, 0);
            c.next_match();
            c.round[0].penalties = 1;  // a level replay in a round with penalties
            c.set_result(1, 1, 0);
            c.play_penalties();
        },
        testing::ExitedWithCode(255), "Invalid state in cup");
}
