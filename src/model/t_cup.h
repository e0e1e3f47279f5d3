// A DIY knock-out cup: 1 to 6 rounds for 2^rounds teams, one or two legs a round, replays for
// ties still undecided, a random draw before every round. Its progress is logged on standard
// output.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/t_competition.h"
#include "model/t_match.h"
#include "model/t_round.h"

class t_cup : public t_competition {
public:
    int32_t away_goals = 0;      // 0 off, 1 after 90 minutes, 2 after extra time
    int32_t weather_effect = 4;  // RANDOM
    int32_t weather_intensity = 0;
    int32_t sky = 0;
    int32_t rounds = 0;            // 1..6; set_rounds(4) on creation
    std::array<t_round, 6> round;  // settings of each round, 0 = first round
    // Which match of the current round's ties is played: 0 the single match or first leg; in
    // a one-leg round n >= 1 is the n-th replay; in a two-leg round 1 is the second leg and
    // n >= 2 the (n-1)-th replay.
    int32_t current_leg = 0;
    int32_t total_legs = 0;  // stored by the design screen; not read here
    // Teams waiting for the next draw: all teams before the first, then each winner as its
    // tie is decided.
    t_team_list qualified_teams;
    // The ties of the current leg or replay, in playing order (empty until the first draw).
    std::vector<std::shared_ptr<t_match>> calendar_current;

    t_cup();

    // Keeps the list, queues every team for the draw and draws the first round.
    void initialize(std::shared_ptr<t_team_list> list) override;
    // Same teams and settings, a new draw of the first round.
    void restart() override;
    std::u16string get_menu_title() override;

    virtual void set_rounds(int32_t n);
    // The current tie; stops the program past the end of the calendar.
    virtual std::shared_ptr<t_match> get_match();
    virtual void next_match();
    virtual void next_leg();
    virtual void next_round();
    // The draw of a new round, the second leg or the replays of the undecided ties.
    virtual void calendar_generate();
    // Debug listing of the current leg on standard output.
    virtual void calendar_print();
    // Records a score of the current tie: type 0 after 90 minutes, 1 after extra time (match
    // totals), 2 the penalty shoot-out. Decides the tie when it can.
    virtual void set_result(int32_t goals0, int32_t goals1, int32_t type);
    // 1 when extra time follows the 90-minute score of the current tie.
    virtual int32_t play_extra_time();
    // 1 when a shoot-out follows the last reported score of the current tie.
    virtual int32_t play_penalties();
    // The side that goes through the current tie m, none while undecided.
    virtual std::shared_ptr<t_team> get_qualified(const t_match& m);
    virtual std::u16string get_match_status(const t_match& m);
    virtual void update_round_names();
    virtual std::u16string get_away_goals_label();
    virtual std::u16string get_legs_label(int32_t i);
    virtual std::u16string get_extra_time_label(int32_t i);
    virtual std::u16string get_penalties_label(int32_t i);

private:
    // The settings of the round being played.
    const t_round& current_round_settings() const;
};
