// What the four restarts share: the side signs of a restart spot, the sprite column of an aim,
// the ball held in a player's hands, the commentary of a corner and the taker who is still on
// the pitch when the take begins.
#pragma once

#include <cstdint>
#include <memory>

class t_player;

// The sign of a restart spot: -1 or +1, a ball exactly on a middle line counting as +1.
int32_t spot_sign(int32_t s);
// 1 once a stopped ball may be placed for the restart: speed and vertical speed both below 5.
int32_t ball_settled(float v, float vz);
// Places the settled ball on the restart spot (spot_x, spot_y) at the end of signs (sx, sy), and
// gives it those signs: the camera, the taker's place and the aim read the spot from them, and a
// ball that rolled across a middle line behind the goal line would have turned them.
void place_on_spot(int32_t spot_x, int32_t spot_y, int32_t sx, int32_t sy);
// The sprite column (0..7, 45-degree steps) of an aim in whole degrees.
float aim_facing(int32_t angle);
// Puts the ball 4 px ahead of player pl along `a` degrees; its height stays.
void ball_ahead_of(const t_player& pl, double a);
// The taker of side s's restart: `chosen` while he plays; one substituted off in the meantime
// gives way to the side's outfield player on the pitch nearest to the ball, who takes his place
// at (x, y), owns the ball and becomes the side's nearest player.
std::shared_ptr<t_player> taker_on_pitch(int32_t s, const std::shared_ptr<t_player>& chosen, float x, float y);
