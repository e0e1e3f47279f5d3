// The game-mode table: the one place where mode numbers meet screen classes.
#include <array>

#include "core/constants.h"
#include "core/t_game.h"
#include "core/t_placeholder_mode.h"
#include "match/loading/match_loading.h"
#include "match/view/t_match_replay.h"
#include "match/view/t_match_show_highlight.h"
#include "match/phases/t_match_bench_enter.h"
#include "match/phases/t_match_bench_exit.h"
#include "match/phases/t_match_bench_formation.h"
#include "match/phases/t_match_bench_substitutions.h"
#include "match/phases/t_match_bench_tactics.h"
#include "match/phases/t_match_corner_kick.h"
#include "match/phases/t_match_end.h"
#include "match/phases/t_match_end_positions.h"
#include "match/phases/t_match_goal.h"
#include "match/phases/t_match_goal_kick.h"
#include "match/phases/t_match_half_time_positions.h"
#include "match/phases/t_match_half_time_wait.h"
#include "match/phases/t_match_intro.h"
#include "match/phases/t_match_keeper_kick.h"
#include "match/phases/t_match_kick_off.h"
#include "match/phases/t_match_main.h"
#include "match/phases/t_match_period_stop.h"
#include "match/phases/t_match_starting_positions.h"
#include "match/phases/t_match_throw_in.h"
#include "match/view/t_match_replay.h"
#include "match/view/t_match_show_highlight.h"
#include "menus/competition/menu_cup_info.h"
#include "menus/competition/menu_league_info.h"
#include "menus/competition/menu_play_cup.h"
#include "menus/competition/menu_play_league.h"
#include "menus/competition/menu_select_squad_to_view.h"
#include "menus/competition/menu_top_scorers.h"
#include "menus/competition/menu_view_statistics.h"
#include "menus/diy/menu_competition_warning.h"
#include "menus/diy/menu_design_diy_cup.h"
#include "menus/diy/menu_design_diy_league.h"
#include "menus/diy/menu_diy_competition.h"
#include "menus/main/menu_control.h"
#include "menus/main/menu_copying.h"
#include "menus/main/menu_game_options.h"
#include "menus/main/menu_intro.h"
#include "menus/main/menu_main.h"
#include "menus/main/menu_match_options.h"
#include "menus/main/menu_warranty.h"
#include "menus/player_editor/menu_edit_players.h"
#include "menus/prematch/menu_match_presentation.h"
#include "menus/prematch/menu_replay_match.h"
#include "menus/prematch/menu_set_team.h"
#include "menus/prematch/menu_test_match.h"
#include "menus/team_editor/menu_edit_team.h"
#include "menus/team_editor/menu_view_team.h"
#include "menus/teams/menu_clubs_confederation.h"
#include "menus/teams/menu_clubs_country.h"
#include "menus/teams/menu_clubs_division.h"
#include "menus/teams/menu_edit_teams.h"
#include "menus/teams/menu_friendly.h"
#include "menus/teams/menu_nationals_confederation.h"
#include "menus/teams/menu_select_team_to_edit.h"
#include "menus/teams/menu_select_teams.h"
#include "menus/teams/menu_view_selected_teams.h"
#include "platform/system.h"
#include "tactics_editor/t_menu_edit_tactics.h"
#include "tactics_editor/t_menu_save_tactics.h"
#include "tactics_editor/t_menu_select_tactics_to_edit.h"
#include "tactics_editor/t_menu_tactics_abort_warning.h"
#include "tactics_editor/t_menu_tactics_import.h"
#include "tactics_editor/t_menu_tactics_load.h"
#include "tactics_editor/t_menu_tactics_save_warning.h"

namespace {
// Class names of modes 1 to 75, for the stand-in screens of modes not built yet.
const std::array<const char*, 76> mode_names{
    "",
    "MenuMain",
    "MenuGameOptions",
    "MenuMatchOptions",
    "MenuControl",
    "MenuFriendly",
    "MenuDiyCompetition",
    "MenuEditTeams",
    "MenuClubsConfederation",
    "MenuClubsCountry",
    "MenuClubsDivision",
    "MenuNationalsConfederation",
    "MenuSelectTeams",
    "MenuSelectTeamToEdit",
    "MenuViewSelectedTeams",
    "MenuSetTeam",
    "MenuEditPlayers",
    "MenuEditTeam",
    "MenuMatchPresentation",
    "MenuReplayMatch",
    "MenuDesignDiyLeague",
    "MenuPlayLeague",
    "MenuViewStatistics",
    "MenuTopScorers",
    "MenuLeagueInfo",
    "MenuSelectSquadToView",
    "MenuViewTeam",
    "MenuCompetitionWarning",
    "MenuDesignDiyCup",
    "MenuPlayCup",
    "MenuCupInfo",
    "MatchLoading",
    "MenuTestMatch",
    "MenuIntro",
    "MenuCopying",
    "MenuWarranty",
    "t_match_intro",
    "t_match_starting_positions",
    "t_match_kick_off",
    "t_match_main",
    "t_match_goal",
    "t_match_corner_stop",
    "t_match_corner_positions",
    "t_match_corner_kick",
    "t_match_goal_kick_stop",
    "t_match_goal_kick_positions",
    "t_match_goal_kick",
    "t_match_keeper_stop",
    "t_match_keeper_wait",
    "t_match_keeper_kick",
    "t_match_throw_in_stop",
    "t_match_throw_in_positions",
    "t_match_throw_in",
    "t_match_half_time_stop",
    "t_match_half_time_positions",
    "t_match_half_time_wait",
    "t_match_full_time_stop",
    "t_match_extra_time_stop",
    "t_match_half_extra_time_stop",
    "t_match_full_extra_time_stop",
    "t_match_bench_enter",
    "t_match_bench_substitutions",
    "t_match_bench_formation",
    "t_match_bench_tactics",
    "t_match_bench_exit",
    "t_match_replay",
    "t_match_end_positions",
    "t_match_end",
    "t_match_show_highlight",
    "t_menu_select_tactics_to_edit",
    "t_menu_edit_tactics",
    "t_menu_tactics_save_warning",
    "t_menu_save_tactics",
    "t_menu_tactics_abort_warning",
    "t_menu_tactics_import",
    "t_menu_tactics_load",
};
}  // namespace

// Builds a new screen object for a mode number on every call, so the object's own fields start
// afresh each time a mode is entered. MODE_QUIT gives a null screen. A number from 1 to 75 without
// a case gets a placeholder named from mode_names. Any other number ends in plat::fatal.
// t_headless_game::new_mode records each number and then hands it here, so headless runs build
// exactly the same screens.
t_game_mode_ptr t_game::new_mode(int32_t mode) {
    // Each screen replaces its stand-in here when it is built: case n: return std::make_shared<Class>();
    switch (mode) {
        // MODE_QUIT must differ from every numbered label below, because C++ rejects duplicate
        // case labels. Since the labels cover 1 to 75, it lies outside that range.
        case MODE_QUIT:
            return nullptr;
        // The cases are grouped by screen family, not sorted by number. Order has no effect,
        // because every case returns. Each number must match the index of its class name in
        // mode_names: 1 is "MenuMain" there.
        case 1:
            return std::make_shared<MenuMain>();
        case 2:
            return std::make_shared<MenuGameOptions>();
        case 3:
            return std::make_shared<MenuMatchOptions>();
        case 4:
            return std::make_shared<MenuControl>();
        // Modes 33 to 35 sit here, next to the first menus, although mode_names lists them after
        // 32.
        case 33:
            return std::make_shared<MenuIntro>();
        case 34:
            return std::make_shared<MenuCopying>();
        case 35:
            return std::make_shared<MenuWarranty>();
        // Modes 5 and 7 to 14 are the team-choosing screens. Mode 6 has its case further down,
        // with the other competition designers.
        case 5:
            return std::make_shared<MenuFriendly>();
        case 7:
            return std::make_shared<MenuEditTeams>();
        case 8:
            return std::make_shared<MenuClubsConfederation>();
        case 9:
            return std::make_shared<MenuClubsCountry>();
        case 10:
            return std::make_shared<MenuClubsDivision>();
        case 11:
            return std::make_shared<MenuNationalsConfederation>();
        case 12:
            return std::make_shared<MenuSelectTeams>();
        case 13:
            return std::make_shared<MenuSelectTeamToEdit>();
        case 14:
            return std::make_shared<MenuViewSelectedTeams>();
        case 16:
            return std::make_shared<MenuEditPlayers>();
        // 21 and 29, like 19 below, are the numbers after_match in headless_match.cpp treats as
        // the end of a match. Renumbering these screens must change that test too.
        case 21:
            return std::make_shared<MenuPlayLeague>();
        case 22:
            return std::make_shared<MenuViewStatistics>();
        case 23:
            return std::make_shared<MenuTopScorers>();
        case 24:
            return std::make_shared<MenuLeagueInfo>();
        case 25:
            return std::make_shared<MenuSelectSquadToView>();
        case 29:
            return std::make_shared<MenuPlayCup>();
        case 30:
            return std::make_shared<MenuCupInfo>();
        // 15 and 17 are split: 15 is here with the pre-match screens, and 17 is further down.
        case 15:
            return std::make_shared<MenuSetTeam>();
        case 18:
            return std::make_shared<MenuMatchPresentation>();
        // Mode 19 is one of the three after_match numbers that stop a headless match.
        case 19:
            return std::make_shared<MenuReplayMatch>();
        case 32:
            return std::make_shared<MenuTestMatch>();
        // 69 to 75 are the last entries of mode_names. Adding a mode after them means growing that
        // array and raising the bound of 75 in the range check at the end.
        case 69:
            return std::make_shared<t_menu_select_tactics_to_edit>();
        case 70:
            return std::make_shared<t_menu_edit_tactics>();
        case 71:
            return std::make_shared<t_menu_tactics_save_warning>();
        case 72:
            return std::make_shared<t_menu_save_tactics>();
        case 73:
            return std::make_shared<t_menu_tactics_abort_warning>();
        case 74:
            return std::make_shared<t_menu_tactics_import>();
        case 75:
            return std::make_shared<t_menu_tactics_load>();
        // 65 and 68 are listed apart from the other match phases between 36 and 67 that surround
        // them.
        case 65:
            return std::make_shared<t_match_replay>();
        case 68:
            return std::make_shared<t_match_show_highlight>();
        case 6:
            return std::make_shared<MenuDiyCompetition>();
        case 17:
            return std::make_shared<MenuEditTeam>();
        case 20:
            return std::make_shared<MenuDesignDiyLeague>();
        case 26:
            return std::make_shared<MenuViewTeam>();
        case 27:
            return std::make_shared<MenuCompetitionWarning>();
        case 28:
            return std::make_shared<MenuDesignDiyCup>();
        // play_headless_match starts a match by queuing MODE_MATCH_LOADING.
        // t_headless_game::render_front recognises the MatchLoading object by its type and draws
        // nothing for it.
        case 31:
            return std::make_shared<MatchLoading>();
        // Modes 36 to 67 run in the same order as their names in mode_names, from t_match_intro to
        // t_match_end. Entries 65 and 68 sit among them in that array.
        case 36:
            return std::make_shared<t_match_intro>();
        case 37:
            return std::make_shared<t_match_starting_positions>();
        case 38:
            return std::make_shared<t_match_kick_off>();
        case 39:
            return std::make_shared<t_match_main>();
        case 40:
            return std::make_shared<t_match_goal>();
        case 41:
            return std::make_shared<t_match_corner_stop>();
        case 42:
            return std::make_shared<t_match_corner_positions>();
        case 43:
            return std::make_shared<t_match_corner_kick>();
        case 44:
            return std::make_shared<t_match_goal_kick_stop>();
        case 45:
            return std::make_shared<t_match_goal_kick_positions>();
        case 46:
            return std::make_shared<t_match_goal_kick>();
        case 47:
            return std::make_shared<t_match_keeper_stop>();
        case 48:
            return std::make_shared<t_match_keeper_wait>();
        case 49:
            return std::make_shared<t_match_keeper_kick>();
        case 50:
            return std::make_shared<t_match_throw_in_stop>();
        case 51:
            return std::make_shared<t_match_throw_in_positions>();
        case 52:
            return std::make_shared<t_match_throw_in>();
        // 53 to 59 are the stops at the ends of periods: half time, full time and the extra-time
        // breaks.
        case 53:
            return std::make_shared<t_match_half_time_stop>();
        case 54:
            return std::make_shared<t_match_half_time_positions>();
        case 55:
            return std::make_shared<t_match_half_time_wait>();
        case 56:
            return std::make_shared<t_match_full_time_stop>();
        case 57:
            return std::make_shared<t_match_extra_time_stop>();
        case 58:
            return std::make_shared<t_match_half_extra_time_stop>();
        case 59:
            return std::make_shared<t_match_full_extra_time_stop>();
        case 60:
            return std::make_shared<t_match_bench_enter>();
        case 61:
            return std::make_shared<t_match_bench_substitutions>();
        case 62:
            return std::make_shared<t_match_bench_formation>();
        case 63:
            return std::make_shared<t_match_bench_tactics>();
        case 64:
            return std::make_shared<t_match_bench_exit>();
        case 66:
            return std::make_shared<t_match_end_positions>();
        case 67:
            return std::make_shared<t_match_end>();
        // A number with no case leaves the switch here and reaches the range check below instead
        // of returning.
        default:
            break;
    }
    // mode_names has 76 entries, so only 0 to 75 index it safely. This check keeps the index
    // inside 1 to 75: for example, 76 or -1 reaches plat::fatal rather than reading past the
    // array.
    if (mode < 1 || mode > 75) plat::fatal("invalid game mode");
    // The placeholder carries both the number and its class name from mode_names.
    return std::make_shared<t_placeholder_mode>(mode, mode_names[mode]);
}
