// The name tables shown by number (tactics slots, role codes, pitch types, months), filled from
// the translations of the language loaded last.
#include "core/common.h"
#include "core/lib_language.h"
#include "core/lib_misc.h"

void set_tactics_names() {
    // The formations read the same in every language.
    tactics_name[0] = u"4-4-2";
    tactics_name[1] = u"5-4-1";
    tactics_name[2] = u"4-5-1";
    tactics_name[3] = u"5-3-2";
    tactics_name[4] = u"3-5-2";
    tactics_name[5] = u"4-3-3";
    tactics_name[6] = u"4-2-4";
    tactics_name[7] = u"3-4-3";
    tactics_name[8] = gettext(u"SWEEP");
    tactics_name[9] = u"5-2-3";
    tactics_name[10] = gettext(u"ATTACK");
    tactics_name[11] = gettext(u"DEFEND");
    for (int i = 0; i < 6; ++i) tactics_name[12 + i] = gettext(u"USER") + u" " + static_cast<char16_t>(u'1' + i);
}

void set_player_types() {
    // The keys carry a note for translators; the code is the first word.
    static const char16_t* const keys[8] = {
        u"G // code for: GOALKEEPER", u"RB // code for: RIGHT BACK", u"LB // code for: LEFT BACK",
        u"D // code for: DEFENDER",   u"RW // code for: RIGHT WING", u"LW // code for: LEFT WING",
        u"M // code for: MIDFIELD",   u"A // code for: ATTACK",
    };
    for (int i = 0; i < 8; ++i) player_type[i] = first_word(gettext(keys[i]));
}

void set_pitch_types() {
    static const char16_t* const keys[10] = {u"FROZEN", u"MUDDY", u"WET",    u"SOFT",  u"NORMAL",
                                             u"DRY",    u"HARD",  u"SNOWED", u"WHITE", u"RANDOM"};
    for (int i = 0; i < 10; ++i) pitch_types[i] = gettext(keys[i]);
}

void set_months_names() {
    static const char16_t* const keys[12] = {u"JANUARY",   u"FEBRUARY", u"MARCH",    u"APRIL",
                                             u"MAY",       u"JUNE",     u"JULY",     u"AUGUST",
                                             u"SEPTEMBER", u"OCTOBER",  u"NOVEMBER", u"DECEMBER"};
    for (int i = 0; i < 12; ++i) month_name[i] = gettext(keys[i]);
}
