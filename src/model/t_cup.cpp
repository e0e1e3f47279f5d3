// The cup's draw, legs, replays and rounds; its results, extra time, penalties and the status
// text of each tie.
#include "model/t_cup.h"

#include <algorithm>
#include <cmath>

#include "core/lib_language.h"
#include "core/lib_misc.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// std::to_string yields only ASCII digits and '-', so widening each char to char16_t gives the
// same text.
std::u16string num(int32_t v) {
    std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

// "x-y" with no blanks.
std::u16string score(int32_t x, int32_t y) { return num(x) + u"-" + num(y); }

// The platform print takes narrow UTF-8 text, so the line is converted first.
void print16(const std::u16string& line) { plat::print(plat::u16_to_utf8(line)); }

}  // namespace

// Four rounds set round[i].teams to 16, 8, 4, 2 for rounds 0..3 and name them FIRST ROUND,
// QUARTER-FINAL, SEMI-FINAL and FINAL.
t_cup::t_cup() {
    typ = 1;
    set_rounds(4);
}

// Clamps to the six round slots: a negative current_round reads round[0], and anything past 5
// reads round[5].
const t_round& t_cup::current_round_settings() const { return round[std::clamp(current_round, 0, 5)]; }

// Every team starts qualified. With current_leg at 0, calendar_generate draws pairs from these
// teams and empties qualified_teams again.
void t_cup::initialize(std::shared_ptr<t_team_list> list) {
    t_competition::initialize(std::move(list));
    for (const auto& t : *teams) qualified_teams.push_back(t);
    calendar_generate();
}

// Unlike initialize, this accepts a null teams: qualified_teams then stays empty and the draw
// makes no matches.
void t_cup::restart() {
    t_competition::restart();
    current_leg = 0;
    qualified_teams.clear();
    if (teams)
        for (const auto& t : *teams) qualified_teams.push_back(t);
    calendar_generate();
}

// All six slots are filled. For example, n = 3 gives 8, 4, 2, 1, 0, 0, because 2^-1 and 2^-2
// truncate to 0.
void t_cup::set_rounds(int32_t n) {
    rounds = n;
    for (int32_t i = 0; i < 6; ++i) round[i].teams = static_cast<int32_t>(std::pow(2.0, n - i));
    update_round_names();
}

void t_cup::update_round_names() {
    if (rounds < 1 || rounds > 6) return;
    // Names are counted back from the final and up from the first round. For rounds 1..6, each
    // slot below rounds gets exactly one name; 5 rounds give FIRST, SECOND, QUARTER-FINAL,
    // SEMI-FINAL, FINAL.
    round[rounds - 1].name = gettext(u"FINAL");
    if (rounds > 1) round[rounds - 2].name = gettext(u"SEMI-FINAL");
    if (rounds > 2) round[rounds - 3].name = gettext(u"QUARTER-FINAL");
    if (rounds > 3) round[0].name = gettext(u"FIRST ROUND");
    if (rounds > 4) round[1].name = gettext(u"SECOND ROUND");
    if (rounds > 5) round[2].name = gettext(u"THIRD ROUND");
}

// Any index outside the current calendar stops the program, and so does every index while the
// calendar is empty.
std::shared_ptr<t_match> t_cup::get_match() {
    if (current_match < 0 || current_match >= static_cast<int32_t>(calendar_current.size()))
        plat::fatal("List index out of range");
    return calendar_current[current_match];
}

void t_cup::next_match() {
    // After the final the winner is alone in qualified_teams; moving on would draw it away.
    if (ended != 0) return;
    current_match += 1;
    // When current_match reaches the calendar size, next_leg rebuilds the calendar and resets
    // current_match to 0.
    if (current_match == static_cast<int32_t>(calendar_current.size())) next_leg();
    plat::print("Next match: " + std::to_string(current_match));
}

void t_cup::next_leg() {
    calendar_print();
    current_leg += 1;
    current_match = 0;
    calendar_generate();
    // An empty calendar means every tie was decided, so the next round is drawn from the winners
    // collected in qualified_teams.
    if (calendar_current.empty()) next_round();
    plat::print("Next leg: " + std::to_string(current_leg));
    calendar_print();
}

// current_leg must be back at 0 before calendar_generate runs; that is what makes it draw new
// pairs instead of building replays.
void t_cup::next_round() {
    current_round += 1;
    plat::print("Next round: " + std::to_string(current_round));
    current_leg = 0;
    current_match = 0;
    calendar_generate();
}

void t_cup::calendar_generate() {
    // The case depends on current_leg and the round's legs. Leg 0 draws, leg 1 of a two-leg round
    // turns the ties around, and every later leg keeps only undecided ties as replays.
    const t_round& r = current_round_settings();
    if (current_leg == 0) {
        // The draw: the first of each shuffled pair plays at home. There are no byes.
        shuffle_list(qualified_teams);
        calendar_current.clear();
        // With an odd count, the last shuffled team gets no match and, after the clear below, is
        // no longer qualified.
        for (size_t i = 0; i + 1 < qualified_teams.size(); i += 2) {
            auto m = std::make_shared<t_match>();
            m->teams = {qualified_teams[i], qualified_teams[i + 1]};
            calendar_current.push_back(m);
        }
        // Emptied so that it collects only this round's winners, which set_result adds.
        qualified_teams.clear();
    } else if (current_leg == 1 && r.legs == 2) {
        // The second leg at the other ground; old_result keeps the first leg's order.
        for (auto& m : calendar_current) {
            std::swap(m->teams[0], m->teams[1]);
            // old_result stays in the first leg's home-first order, so after the swap its [1]
            // holds the current home side's goals. Example: first leg A 2-1 B, then B at home
            // gives old_result {2,1} and status 1ST LEG 1-2.
            m->old_result = m->result;
            m->result.clear();
            m->result_after90.clear();
            m->includes_extra_time = 0;
            if (m->old_result.size() == 2)
                m->status = gettext(u"1ST LEG") + u" " + score(m->old_result[1], m->old_result[0]);
        }
    } else {
        // Replays of the undecided ties, each at the other team's ground; the aggregate is gone.
        std::erase_if(calendar_current, [](const std::shared_ptr<t_match>& m) { return m->qualified != nullptr; });
        for (auto& m : calendar_current) {
            std::swap(m->teams[0], m->teams[1]);
            m->result.clear();
            m->result_after90.clear();
            m->old_result.clear();
            m->includes_extra_time = 0;
            m->status.clear();
        }
    }
    // Months from start to end, wrapping past December. Start 7 and end 4 give span 9, and with 4
    // rounds round 2 falls in (7 + 9*2/4) % 12 = 11.
    int32_t span = (season_end - season_start + 12) % 12;
    current_month = (season_start + span * current_round / std::max(rounds, 1)) % 12;
}

void t_cup::calendar_print() {
    const t_round& r = current_round_settings();
    std::string header = "=== ROUND " + std::to_string(current_round);
    // The first replay prints as REPLAY 0, because the number is current_leg minus the round's
    // legs (leg 1 of a one-leg round, leg 2 of a two-leg round).
    if (current_leg == 0 || (current_leg == 1 && r.legs == 2))
        header += ", LEG " + std::to_string(current_leg);
    else
        header += ", REPLAY " + std::to_string(current_leg - r.legs);
    plat::print(header + " ===");
    for (size_t i = 0; i < calendar_current.size(); ++i)
        print16(u"match " + num(static_cast<int32_t>(i)) + u":" + calendar_current[i]->ToString());
    std::u16string q = u"qualified teams:";
    if (qualified_teams.empty()) q += u" none";
    for (const auto& t : qualified_teams) q += u" " + t->name;
    print16(q);
}

std::u16string t_cup::get_menu_title() {
    // Round names are looked up through gettext again on each call.
    update_round_names();
    const t_round& r = current_round_settings();
    std::u16string title = name + u" " + r.name;
    bool one = calendar_current.size() == 1;
    const char16_t* suffix = nullptr;
    if (r.legs == 1) {
        // In a one-leg round, leg 1 is the first replay and legs 2 and 3 get ordinals. Legs 4 and
        // over fall back to plain REPLAY(S), and leg 0 gets no suffix.
        if (current_leg == 1 || current_leg >= 4)
            suffix = one ? u"REPLAY" : u"REPLAYS";
        else if (current_leg == 2)
            suffix = one ? u"2ND REPLAY" : u"2ND REPLAYS";
        else if (current_leg == 3)
            suffix = one ? u"3RD REPLAY" : u"3RD REPLAYS";
    } else if (r.legs == 2) {
        if (current_leg == 0)
            suffix = u"1ST LEG";
        else if (current_leg == 1)
            suffix = u"2ND LEG";
        else
            suffix = one ? u"REPLAY" : u"REPLAYS";
    }
    // If legs is neither 1 nor 2, the title is just the cup name and the round name.
    if (suffix) title += u" " + gettext(suffix);
    return title;
}

// ---- Results --------------------------------------------------------------------------------

namespace {

// The first match of a round (single match or first leg), a second leg, or a replay.
enum class t_leg_kind { first, second, replay };

// current_leg 1 is a second leg only when the round has two legs; in a one-leg round it is already
// a replay.
t_leg_kind leg_kind(int32_t current_leg, int32_t legs) {
    if (current_leg == 0) return t_leg_kind::first;
    if (current_leg == 1 && legs == 2) return t_leg_kind::second;
    return t_leg_kind::replay;
}

}  // namespace

// type 0 sets the 90-minute score. Type 1 sets the score after extra time, leaving result_after90
// as it was. Type 2 sets the shoot-out. The tie is then judged again and its status rebuilt.
void t_cup::set_result(int32_t goals0, int32_t goals1, int32_t type) {
    auto m = get_match();
    std::string tail = std::to_string(current_match) + " to " + std::to_string(goals0) + ":" + std::to_string(goals1);
    if (type == 0) plat::print("Setting result after 90 mins for match " + tail);
    if (type == 1) plat::print("Setting result after extra time for match " + tail);
    if (type == 2) plat::print("Setting penalties result for match " + tail);
    if (type == 2) {
        m->result_penalties = {goals0, goals1};
    } else {
        m->result = {goals0, goals1};
        if (type == 1)
            m->includes_extra_time = 1;
        else
            m->result_after90 = {goals0, goals1};
    }
    bool was_decided = m->qualified != nullptr;
    m->qualified = get_qualified(*m);
    m->status = get_match_status(*m);
    // A score reported again for a decided tie must not queue its winner twice for the draw.
    if (m->qualified && !was_decided) {
        qualified_teams.push_back(m->qualified);
        // Deciding the tie of the last round ends the cup, with qualified_teams holding just that
        // winner.
        if (current_round == rounds - 1) ended = 1;
    }
    print16(u"STATUS: " + m->status);
}

// 1 when extra time is due after the score just set. Second legs cross over the first leg's goals:
// first leg A 1-0 B, then second leg B 1-0 A, gives 1-1 on aggregate.
int32_t t_cup::play_extra_time() {
    const t_round& r = current_round_settings();
    auto m = get_match();
    if (m->result.size() != 2) return 0;
    bool level = m->result[0] == m->result[1];
    switch (leg_kind(current_leg, r.legs)) {
        case t_leg_kind::first:
            if (r.legs == 2 || !level) return 0;
            return r.extra_time == 1 ? 1 : 0;
        case t_leg_kind::second: {
            if (m->old_result.size() != 2) return 0;
            int32_t agg0 = m->result[0] + m->old_result[1];
            int32_t agg1 = m->result[1] + m->old_result[0];
            if (agg0 != agg1) return 0;
            // old_result[1] is the current home side's away goals from the first leg, and
            // result[1] is the current away side's. When they differ and away goals count after 90
            // minutes, the tie is already decided.
            if (m->old_result[1] != m->result[1] && away_goals == 1) return 0;
            return r.extra_time == 1 ? 1 : 0;
        }
        case t_leg_kind::replay:
            if (!level) return 0;
            // Setting 2 (extra time only in a replay) applies only in this branch.
            return r.extra_time == 1 || r.extra_time == 2 ? 1 : 0;
    }
    return 0;
}

int32_t t_cup::play_penalties() {
    const t_round& r = current_round_settings();
    auto m = get_match();
    if (m->result.size() != 2) return 0;
    bool level = m->result[0] == m->result[1];
    switch (leg_kind(current_leg, r.legs)) {
        case t_leg_kind::first:
            if (r.legs == 2 || !level) return 0;
            return r.penalties == 1 ? 1 : 0;
        case t_leg_kind::second: {
            if (m->old_result.size() != 2) return 0;
            int32_t agg0 = m->result[0] + m->old_result[1];
            int32_t agg1 = m->result[1] + m->old_result[0];
            if (agg0 != agg1) return 0;
            // Unlike play_extra_time, any away_goals setting other than 0 rules out penalties when
            // the away goals differ.
            if (m->old_result[1] != m->result[1] && away_goals != 0) return 0;
            return r.penalties == 1 ? 1 : 0;
        }
        case t_leg_kind::replay:
            if (!level) return 0;
            // A round set to penalties in every match never leaves a level replay.
            if (r.penalties == 1) plat::fatal("Invalid state in cup");
            return r.penalties == 2 ? 1 : 0;
    }
    return 0;
}

std::shared_ptr<t_team> t_cup::get_qualified(const t_match& m) {
    const t_round& r = current_round_settings();
    // A shoot-out result overrides every score; a level shoot-out stops the program.
    if (m.result_penalties.size() == 2) {
        if (m.result_penalties[0] == m.result_penalties[1]) plat::fatal("Invalid state in cup");
        return m.result_penalties[0] > m.result_penalties[1] ? m.teams[0] : m.teams[1];
    }
    if (m.result.size() != 2) return nullptr;
    switch (leg_kind(current_leg, r.legs)) {
        case t_leg_kind::first:
            // The first leg of a two-leg tie never decides it; a single match falls through to the
            // same win-or-draw test as a replay.
            if (r.legs == 2) return nullptr;
            [[fallthrough]];
        case t_leg_kind::replay:
            if (m.result[0] == m.result[1]) return nullptr;
            return m.result[0] > m.result[1] ? m.teams[0] : m.teams[1];
        case t_leg_kind::second: {
            if (m.old_result.size() != 2) return nullptr;
            int32_t agg0 = m.result[0] + m.old_result[1];
            int32_t agg1 = m.result[1] + m.old_result[0];
            if (agg0 != agg1) return agg0 > agg1 ? m.teams[0] : m.teams[1];
            // Setting 2 applies only once extra time was played. Example: first leg A 2-1 B,
            // second leg B 1-0 A, with setting 1: aggregate 2-2, B scored 1 away against A's 0, so
            // B goes through.
            if (away_goals == 1 || (away_goals == 2 && m.includes_extra_time == 1)) {
                int32_t away0 = m.old_result[1];
                int32_t away1 = m.result[1];
                if (away0 == away1) return nullptr;
                return away0 > away1 ? m.teams[0] : m.teams[1];
            }
            return nullptr;
        }
    }
    return nullptr;
}

std::u16string t_cup::get_match_status(const t_match& m) {
    const t_round& r = current_round_settings();
    t_leg_kind kind = leg_kind(current_leg, r.legs);
    bool second = kind == t_leg_kind::second && m.old_result.size() == 2 && m.result.size() == 2;
    std::u16string after_et = m.includes_extra_time ? u" " + gettext(u"AFTER EXTRA TIME") : u"";

    // An undecided second leg shows the first leg's score in its own home-first order; any other
    // undecided tie shows nothing.
    if (!m.qualified) {
        if (second) return gettext(u"1ST LEG") + u" " + score(m.old_result[0], m.old_result[1]);
        return u"";
    }
    const std::u16string& name = m.qualified->name;
    const std::u16string win = u" " + gettext(u"WIN") + u" ";

    if (m.result_penalties.size() == 2) {
        int32_t hi = std::max(m.result_penalties[0], m.result_penalties[1]);
        int32_t lo = std::min(m.result_penalties[0], m.result_penalties[1]);
        std::u16string s = name + win + score(hi, lo) + u" " + gettext(u"ON PENALTIES") + after_et;
        // The 90-minute score is added only when extra time changed it, and never in a replay.
        if (kind != t_leg_kind::replay && m.includes_extra_time && m.result.size() == 2 &&
            m.result_after90.size() == 2 && (m.result[0] != m.result_after90[0] || m.result[1] != m.result_after90[1]))
            s += u" " + gettext(u"90 MINUTES") + u" " + score(m.result_after90[0], m.result_after90[1]);
        return s;
    }
    if (second) {
        int32_t agg0 = m.result[0] + m.old_result[1];
        int32_t agg1 = m.result[1] + m.old_result[0];
        // The shoot-out case has already returned, so a level aggregate with a qualified team
        // means away goals decided it.
        if (agg0 == agg1)
            return score(agg0, agg1) + u" " + gettext(u"ON AGGREGATE") + u" " + name + win + gettext(u"ON AWAY GOALS") +
                   after_et;
        return name + win + score(std::max(agg0, agg1), std::min(agg0, agg1)) + u" " + gettext(u"ON AGGREGATE") +
               after_et;
    }
    // A single match or replay won in extra time shows its 90-minute score; a win in normal time
    // gets an empty status.
    if (m.includes_extra_time && m.result_after90.size() == 2)
        return gettext(u"AFTER EXTRA TIME") + u" " + gettext(u"90 MINUTES") + u" " +
               score(m.result_after90[0], m.result_after90[1]);
    return u"";
}

// This label and the three per-round labels below return an empty string for any setting outside
// their listed values.
std::u16string t_cup::get_away_goals_label() {
    switch (away_goals) {
        case 0:
            return gettext(u"OFF");
        case 1:
            return gettext(u"AFTER 90 MINS");
        case 2:
            return gettext(u"AFTER EXTRA TIME");
    }
    return u"";
}

std::u16string t_cup::get_legs_label(int32_t i) {
    // A round index outside the six slots gives an empty label instead of reading past the array.
    if (i < 0 || i > 5) return u"";
    switch (round[i].legs) {
        case 1:
            return gettext(u"ONE LEG");
        case 2:
            return gettext(u"TWO LEGS");
    }
    return u"";
}

std::u16string t_cup::get_extra_time_label(int32_t i) {
    if (i < 0 || i > 5) return u"";
    switch (round[i].extra_time) {
        case 0:
            return gettext(u"NO EXTRA TIME");
        case 1:
            return gettext(u"EXTRA TIME");
        case 2:
            return gettext(u"EXTRA TIME IF REPLAY");
    }
    return u"";
}

std::u16string t_cup::get_penalties_label(int32_t i) {
    if (i < 0 || i > 5) return u"";
    switch (round[i].penalties) {
        case 0:
            return gettext(u"NO PENALTIES");
        case 1:
            return gettext(u"PENALTIES");
        case 2:
            return gettext(u"PENALTIES IF REPLAY");
    }
    return u"";
}
