// The base of the two DIY competitions, the league and the cup. Held in memory only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common.h"
#include "model/lib_team_list.h"
#include "model/t_team.h"

class t_competition {
public:
    std::u16string name;
    int32_t typ = 0;                  // 0 league, 1 cup
    int32_t byseason = 1;             // 1 pitch drawn by month, 0 the fixed pitch_type
    int32_t season_start = 7;         // month 0..11 (AUGUST)
    int32_t season_end = 4;           // month 0..11 (MAY); the season wraps past DECEMBER
    int32_t current_month = 0;        // month of the current stage
    int32_t pitch_type = 9;           // 0..8, or 9 for a new draw at every match
    int32_t substitutions = 3;        // per side in every match
    int32_t bench_size = 5;           // 2..5
    int32_t time = 0;                 // 0 DAY, 1 NIGHT
    int32_t ended = 0;                // 1 once the competition is over
    int32_t user_prefers_result = 0;  // 1 when a human side's fixture was last simulated
    std::shared_ptr<t_team_list> teams;
    int32_t current_round = 0;  // league: completed cycles; cup: round being played
    int32_t current_match = 0;  // index into the subclass's calendar_current
    int32_t team_to_view = 0;   // index in teams of the squad to show

    virtual ~t_competition() = default;

    // Makes the list the competition's own teams (the same list, not a copy).
    virtual void initialize(std::shared_ptr<t_team_list> list);
    // Back to the start: ended, current_round and current_match become 0.
    virtual void restart();
    // The pitch type 0..8 of the next match, drawn anew at each call.
    virtual int32_t get_pitch_type();
    virtual std::u16string get_byseason_label();
    virtual std::u16string get_time_label();
    // The title the screens and the match presentation show.
    virtual std::u16string get_menu_title() = 0;
};

// The current DIY competition is the global competition (core/common.h); its typed views league
// and cup point at the same object.
