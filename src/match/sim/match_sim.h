// The simulation functions of a match over the match world: the history ring's index, the end
// of every simulation tick, player movement, kick-off targets, possession and the players sent
// onto the ball's path.
#pragma once

#include <cstdint>

#include "match/match_world.h"

class t_input;
class t_team;

// --- The history ring: 3072 ticks of 1/480 s (6.4 s) ----------------------------------------
// Sets oldframe = frame and returns the next ring index; the caller assigns it to frame.
int32_t next_frame();
// Ticks from ring entry b forward to entry a, 0 to 3071.
int32_t frame_diff(int32_t a, int32_t b);
// The end of a simulation tick: advances frame (unless the bench rewrites the current entry,
// advance 0) and records the ball and both match squads there. The phase then records the camera at
// frame; with the camera kept, it reads the previous tick's entry at oldframe.
void record_tick(int32_t advance = 1);

// --- Players ----------------------------------------------------------------------------------
// One tick of every player of both sides, slots 1 to 11 + bench size: the controlled player
// follows his side's stick, the goalkeeper may be left to his state machine (keeper_brain 1),
// the others walk or run to their targets; clamp_to_pitch 1 holds them inside the playing area.
// 1 when anybody not under control still walks.
int32_t update_players(int32_t clamp_to_pitch, int32_t keeper_brain);
// Kick-off targets: the kick-off set for team[first_set_team] (non-zero counts as 1), the set
// that keeps everybody 131 px from the centre spot for the other side.
int32_t set_starting_positions(int32_t first_set_team);
// Possession for side i: the owner loses a ball that got away or rose, the nearest player takes
// a low ball within 8 px, and control follows the ball.
int32_t update_poss(int32_t i);
// The player side i's control goes to when it is handed to the nearest player: nearest_1, but a
// side the computer plays steers its goalkeeper only while he has the ball, so when he is nearest
// it takes its nearest outfield player.
std::shared_ptr<t_player> nearest_for_control(int32_t i);
// Open play's control switching for side i, after the players moved and the nearest were found:
// fire 1 without the ball takes the nearest player, and a controlled player who ran off the
// screen hands over to the nearest, unless that is the side's own goalkeeper while the other
// side played the ball last.
void switch_control(int32_t i);
// Settles both sides' possession for the tick with this ring index: the side settled second wins
// a challenge both reach in the same tick, so the sides take turns at being second.
int32_t settle_possession(int32_t tick);
// Each side without the ball sends its nearest player and the team-mate most in line with the
// ball's travel onto its path.
int32_t near_players();
// The match slot 1..11 of side i most in line with the ball's travel, leaving out the nearest
// player; 0 while the ball does not move.
int32_t facing_player(int32_t i);
// The smallest angle, whole degrees -180..179, from the nearest player's facing to a team-mate.
int32_t facing_player_angle(int32_t i);

// --- Kicks, tactics and the computer's input ---------------------------------------------------
// Side i's kick of this frame: the held kick with its passes, shots, lobs and clearances, the
// aftertouch, a new kick when fire is pressed with the ball at the feet, and the press count.
int32_t ball_passkick(int32_t i);
// A kick has left the foot (or the keeper's hands): the side's fire cools down before another
// kick can start, and nobody of the side is steered until it takes a player again.
void end_kick(t_input& in, t_team& t);
// The tactics targets of match slots 2 to 11 of both sides for the ball's zone (the centre zone
// with centre_only 1).
int32_t update_tactics(int32_t centre_only);
// The computer's decision for side i written into its newest input sample, by the phase of play.
int32_t computer(int32_t i);
