// One football team: identity and texts from its team file, the squad in line-up order, its
// kits, how it is controlled in a match, its match state and its league-table counters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/t_kit.h"
#include "model/t_player.h"
#include "platform/image.h"

class t_tactics;

// Squad and kit limits, kept by refusal.
inline constexpr int32_t MIN_PLAYERS = 16;
inline constexpr int32_t MAX_PLAYERS = 32;
inline constexpr int32_t MIN_KITS = 3;
inline constexpr int32_t MAX_KITS = 5;

// Team control values.
enum team_control { CONTROL_NONE = 0, CONTROL_COMPUTER = 1, CONTROL_PLAYER = 2, CONTROL_COACH = 3 };

class t_team {
public:
    t_team() = default;
    ~t_team();
    // Players point back at their team, so a team is held by reference and never copied.
    t_team(const t_team&) = delete;
    t_team& operator=(const t_team&) = delete;

    std::u16string confederation;  // never set; stays empty
    int32_t national = 0;          // 1 for a national team
    std::u16string country;        // country code (national teams: their confederation code)
    int32_t number = 0;            // the team's section number in its team file, 0..999
    std::u16string ext;            // team-file key: "data/team_" + ext + ".qzt"
    int32_t size = 0;              // players in the squad
    std::u16string name;
    int32_t tactics = 0;   // tactics slot 0..17
    int32_t division = 0;  // 0 no league, 1 premier division, d >= 2 division d - 1
    std::u16string coach_name;
    std::u16string city;
    std::u16string stadium;
    // The squad in line-up order: 0 goalkeeper, 1..10 the other starters, then bench and reserves.
    // Empty for a bare team that has not been read from its team file.
    std::vector<std::shared_ptr<t_player>> players;
    int32_t subs_count = 0;  // substitutions made in the current match
    int32_t kit = 0;         // kit slot worn: index into kits
    int32_t kit_count = 0;
    std::vector<std::shared_ptr<t_kit>> kits;  // 0 Home, 1 Away, 2 Third, 3 Change1, 4 Change2
    int32_t index = 0;                         // the team's slot in team[] while a match is loaded
    int32_t control = 0;                       // 0 not picked, 1 computer, 2 player, 3 coach
    int32_t dev = 0;                           // input device: 0 none, 1 and 2 keyboard sets, 3 and 4 joysticks
    int32_t side = 0;                          // end of the pitch, +1 or -1: a sign applied to pitch y
    std::shared_ptr<t_player> controlled;      // the player the side's input moves
    std::shared_ptr<t_player> nearest_1;       // nearest to the ball
    std::shared_ptr<t_player> nearest_2;       // second nearest to the ball
    plat::image_ptr clnf;                      // team emblem
    plat::image_ptr clnf_sh;                   // shadow copy of the emblem
    // League table.
    int32_t won = 0;
    int32_t drawn = 0;
    int32_t lost = 0;
    int32_t goals_for = 0;
    int32_t goals_against = 0;
    int32_t points = 0;

    // Appends a new player (last in line-up order, shirt number 0); null at 32 players.
    std::shared_ptr<t_player> new_player();
    // Removes this player; 0 when the squad is at 16 or the player is not in it.
    int32_t delete_player(const t_player* player);
    int32_t delete_player(const std::shared_ptr<t_player>& player) { return delete_player(player.get()); }
    // Appends a kit with every field 0; null at 5 kits. kit is not changed.
    std::shared_ptr<t_kit> new_kit();
    // Removes the last kit; 0 at 3 kits. kit is not changed.
    int32_t delete_kit();
    // Records this tick of every player into the history ring.
    int32_t save(int32_t frame);
    // The two players nearest the ball (match/sim).
    int32_t find_nearest();
    // Enters one finished match: gf goals scored, ga conceded, w points for a win; a draw is 1.
    int32_t update_statistics(int32_t gf, int32_t ga, int32_t w);
    // The player at formation position 0..31 of tactics (the team's own tactics slot when null):
    // positions 0 to 10 follow the formation, the rest the line-up order; null from size on.
    std::shared_ptr<t_player> player_at_position(int32_t position, const t_tactics* tactics = nullptr) const;
    // The formation position (counted from 1) of the starter an incoming player of this role
    // should replace: the first of the same role, else of its two fallback roles, else 1.
    int32_t easy_subs(int32_t role) const;

    // Emblem and pictures (defined in t_team_images.cpp).
    // Loads the emblem into clnf: the club logo or national flag of the team's number, else the
    // standard emblem of the home kit's style in the home kit's colours. With shadow 1 a club
    // also gets clnf_sh; a national team never does.
    int32_t load_clnf(int32_t shadow);
    // The picture of a kind ("player" or "kit") for the current kit: the team's or its country's
    // custom picture when the custom folders hold one, else the standard picture of the kit's style.
    std::string get_image_path(const std::string& kind) const;
    // The small flag of the team's country code, "images/flags/small/" + code in lower case +
    // ".png"; none when the code has no flag picture there (a code from an edited team file).
    plat::image_ptr load_small_flag() const;
};
