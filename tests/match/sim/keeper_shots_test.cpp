// Shots at a goalkeeper from a table of positions, heights and speeds, played tick by tick:
// the save he chooses, the mask colour where the ball meets him, how the shot ends and the ball
// right after it reached him. The generated contact mask decides, as in a match.
#include <gtest/gtest.h>

#include <string>

#include "keeper_fixture.h"
#include "match/sim/keeper_mask.h"

namespace {

using match_test::keeper_world;
using match_test::shot_end;
using keeper_shots = keeper_world;

TEST_F(keeper_shots, EachShotEndsAsTheSaveHeChoosesAndTheMaskUnderTheBallDecide) {
    struct shot {
        const char* what;
        float bx, by, gx, v, vz;  // from (bx, by) toward (gx, 640) with ground and upward speed
        int32_t skill;
        const char16_t* dive;  // the first save state chosen, empty for none
        uint32_t contact;      // the mask colour when the ball reached his line
        shot_end end;
        float v_after, a_after;  // the ball right after that contact
    };
    const shot shots[] = {
        {"low, to his right: caught diving", -200, 450, -60, 270, 117, 4, u"state_diving_low_double", KEEPER_CATCH,
         match_test::CAUGHT, 0, 53.6f},
        {"low, far to his left: caught at full stretch", -200, 450, 50, 270, 117, 4, u"state_diving_low_single",
         KEEPER_CATCH, match_test::CAUGHT, 0, 37.2f},
        {"lower middle: caught in a spring", -200, 450, -60, 300, 170, 4, u"state_diving_middle_two", KEEPER_CATCH,
         match_test::CAUGHT, 0, 53.6f},
        {"upper middle: caught", -60, 450, -30, 270, 170, 4, u"state_diving_middle_one", KEEPER_CATCH,
         match_test::CAUGHT, 0, 81.0f},
        {"high: caught in a leap", -200, 450, -30, 322, 190, 4, u"state_diving_high_one", KEEPER_CATCH,
         match_test::CAUGHT, 0, 48.2f},
        {"high, straight at him: caught up in the air", 0, 450, 0, 270, 190, 4, u"state_catching_high", KEEPER_CATCH,
         match_test::CAUGHT, 0, 90.0f},
        {"chest high, straight at him: caught standing", 0, 450, 0, 270, 117, 4, u"", KEEPER_CATCH, match_test::CAUGHT,
         0, 90.0f},
        {"held against his body in a low spring", -200, 450, -60, 270, 145, 4, u"state_diving_middle_two", KEEPER_CATCH,
         match_test::CAUGHT, 0, 53.6f},
        {"pushed away by his trailing leg, then gathered as he slides on", -200, 450, -30, 270, 117, 4,
         u"state_diving_low_double", KEEPER_PARRY, match_test::CAUGHT, 55.7f, -48.2f},
        {"at his feet: smothered", 0, 450, 0, 270, 60, 4, u"", KEEPER_CATCH, match_test::CAUGHT, 0, 90.0f},
        {"under his spring", -200, 450, -30, 270, 170, 4, u"state_diving_middle_two", 0, match_test::GOAL, 206.5f,
         48.2f},
        {"over his leap and the bar", -60, 450, -60, 300, 190, 4, u"state_diving_high_one", 0, match_test::WIDE, 298.8f,
         90.0f},
        {"too quick for an average keeper", -200, 450, -60, 322, 170, 4, u"state_diving_middle_one", 0,
         match_test::GOAL, 320.8f, 53.6f},
        {"but not for the best", -200, 450, -60, 322, 170, 7, u"state_diving_middle_one", KEEPER_CATCH,
         match_test::CAUGHT, 0, 53.6f},
    };
    for (const auto& s : shots) {
        SCOPED_TRACE(s.what);
        keeper_on_line(0.0f, s.skill);
        shoot(s.bx, s.by, s.gx, s.v, s.vz);
        const shot_end end = play_shot();
        EXPECT_STREQ(match_test::shot_end_name(end), match_test::shot_end_name(s.end));
        EXPECT_EQ(std::string(dive.begin(), dive.end()),
                  std::string(s.dive, s.dive + std::char_traits<char16_t>::length(s.dive)));
        EXPECT_TRUE(arrived);
        EXPECT_EQ(contact, s.contact);
        EXPECT_NEAR(after_v, s.v_after, 0.05f);
        EXPECT_NEAR(after_a, s.a_after, 0.05f);
        if (end == match_test::CAUGHT) {
            // He holds it: owned, no speed of its own, at his height or above.
            EXPECT_EQ(ball->owner, player[1][1]);
            EXPECT_GE(ball->z, player[1][1]->z);
        }
    }
}

}  // namespace
