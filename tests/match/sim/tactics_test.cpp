// Zone tactics: each side reads its tactics at the ball's zone as seen from its own goal, with
// the points mirrored for the side defending the goal at positive y.
#include <gtest/gtest.h>

#include "match_fixture.h"
#include "model/t_tactics.h"

namespace {

using match_test::match_world;

class zone_tactics : public match_world {
protected:
    void SetUp() override {
        match_world::SetUp();
        // Tactics 3 for side 0 and 5 for side 1; the point of place k in zone z is (z, 10 k),
        // so a target tells the zone and the place it came from.
        for (int32_t slot : {3, 5}) {
            auto t = std::make_shared<t_tactics>();
            for (int32_t k = 1; k < 11; ++k)
                for (int32_t z = 0; z < 35; ++z) t->target[k][z] = {z, 10 * k + slot * 1000};
            tactics_array[slot] = t;
        }
        team[0]->tactics = 3;
        team[1]->tactics = 5;
    }
    void TearDown() override {
        tactics_array[3].reset();
        tactics_array[5].reset();
        match_world::TearDown();
    }
};

TEST_F(zone_tactics, EachSideReadsTheZoneAsSeenFromItsOwnGoal) {
    struct row {
        int32_t side0, zone_x, zone_y, centre_only;
        int32_t zone0, zone1;
    };
    const row rows[] = {
        {-1, 0, 0, 0, 17, 17},   // the centre spot
        {-1, 2, 3, 0, 34, 0},    //
        {1, 2, 3, 0, 0, 34},     // the teams changed ends
        {-1, -2, -3, 0, 0, 34},  //
        {-1, 1, 0, 0, 18, 16},   //
        {-1, 0, -1, 0, 12, 22},  //
        {-1, 2, 3, 1, 17, 17},   // the centre zone whatever the ball's
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.side0 << ": " << r.zone_x << "," << r.zone_y << " " << r.centre_only);
        team[0]->side = r.side0;
        team[1]->side = -r.side0;
        ball->zone_x = r.zone_x;
        ball->zone_y = r.zone_y;
        update_tactics(r.centre_only);
        for (int32_t j = 2; j <= 11; ++j) {
            EXPECT_EQ(player[0][j]->tx, static_cast<float>(r.zone0 * -r.side0));
            EXPECT_EQ(player[0][j]->ty, static_cast<float>((10 * (j - 1) + 3000) * -r.side0));
            EXPECT_EQ(player[1][j]->tx, static_cast<float>(r.zone1 * r.side0));
            EXPECT_EQ(player[1][j]->ty, static_cast<float>((10 * (j - 1) + 5000) * r.side0));
        }
    }
}

TEST_F(zone_tactics, APointIsMirroredThroughTheCentreSpotForTheSideDefendingPositiveY) {
    tactics_array[3]->target[1][17] = {-476, -600};
    tactics_array[5]->target[1][17] = {-476, -600};
    ball->zone_x = ball->zone_y = 0;
    update_tactics(0);
    EXPECT_EQ(player[0][2]->tx, -476.0f);  // side 0 defends negative y: as it stands
    EXPECT_EQ(player[0][2]->ty, -600.0f);
    EXPECT_EQ(player[1][2]->tx, 476.0f);
    EXPECT_EQ(player[1][2]->ty, 600.0f);
}

TEST_F(zone_tactics, TheGoalkeeperAndTheBenchKeepTheirTargets) {
    for (int i = 0; i < 2; ++i)
        for (int32_t j : {1, 12, 16}) {
            player[i][j]->tx = 33.0f;
            player[i][j]->ty = -44.0f;
        }
    ball->zone_x = 1;
    ball->zone_y = -2;
    update_tactics(0);
    for (int i = 0; i < 2; ++i)
        for (int32_t j : {1, 12, 16}) {
            EXPECT_EQ(player[i][j]->tx, 33.0f);
            EXPECT_EQ(player[i][j]->ty, -44.0f);
        }
}

}  // namespace
