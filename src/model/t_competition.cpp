// Fields and operations shared by the league and the cup.
#include "model/t_competition.h"

#include "core/lib_language.h"
#include "model/data_pitch_and_sun.h"
#include "platform/system.h"

void t_competition::initialize(std::shared_ptr<t_team_list> list) { teams = std::move(list); }

void t_competition::restart() {
    ended = 0;
    current_round = 0;
    current_match = 0;
}

int32_t t_competition::get_pitch_type() {
    if (byseason != 0) {
        // The month's chances sum to 100, so the walk always ends inside columns 0..8.
        int32_t r = plat::rnd_int(0, 99);
        const auto& row = pitch_and_sun[static_cast<size_t>(current_month) % 12];
        int32_t sum = 0;
        for (int32_t i = 0; i < 9; ++i) {
            sum += row[i];
            if (sum > r) return i;
        }
        return 8;
    }
    if (pitch_type == 9) return plat::rnd_int(0, 8);
    return pitch_type;
}

std::u16string t_competition::get_byseason_label() {
    return byseason == 1 ? gettext(u"SEASON") : gettext(u"PITCH TYPE");
}

std::u16string t_competition::get_time_label() {
    if (time == 0) return gettext(u"DAY");
    if (time == 1) return gettext(u"NIGHT");
    return u"";
}
