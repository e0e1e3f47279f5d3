// The match function keys.
#include "match/view/match_keys.h"

#include <algorithm>

#include "core/common.h"
#include "core/input.h"
#include "core/lib_draw.h"
#include "core/lib_language.h"
#include "core/t_settings.h"
#include "match/match_world.h"
#include "match/sim/t_channel.h"
#include "match/view/match_highlights.h"
#include "model/t_match_settings.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/timing.h"

namespace {

// Any non-zero key_down result counts as held.
bool held(int32_t key) { return plat::key_down(key) != 0; }

// A side with no p entry reads device 0.
int32_t device(size_t side) { return p[side] ? p[side]->dev : 0; }

// Holds the game until every key is up, then until P or fire button 1 of either side's device.
void pause_match() {
    // Waits for release first, so the P press that started the pause does not end it at once.
    wait_nokey();
    for (;;) {
        if (held(KEY_P)) return;
        if (fire1_input(device(0)) == 1) return;
        if (fire1_input(device(1)) == 1) return;
        // Sleeps 1 ms between polls instead of spinning.
        plat::delay(1);
    }
}

// frame_side_effects clears the message once now is more than 1200 ms past this stamp.
void set_message(const std::u16string& text) {
    message = text;
    message_timer = now;
}

void volume_changed() {
    // The crowd loop takes the new volume at once; every other sound when it next starts.
    if (channel && channel->crowd)
        plat::set_channel_volume(channel->crowd, 0.1f * static_cast<float>(match_settings->sound_vol));
    // The message appears even when the volume was already at 0 or 10 and did not change.
    set_message(volume_message(match_settings->sound_vol));
}

// Only the value 1 reads as ON.
std::u16string on_off(int32_t v) { return gettext(v == 1 ? u"ON" : u"OFF"); }

}  // namespace

std::u16string volume_message(int32_t vol) {
    std::u16string bar;
    // One character per step from 1 to 10. For vol 3 the bar is three bars followed by seven
    // blanks.
    for (int32_t i = 1; i <= 10; ++i) bar += i <= vol ? u'|' : u' ';
    return gettext(u"SOUND EFFECTS") + u" <" + bar + u">";
}

int32_t read_function_keys() {
    // Without these objects no key acts, and the edge flags are not refreshed.
    if (!function_key || !match_settings) return 0;
    t_function_key& k = *function_key;
    // A flag of 0 means the key was up at the previous call, so holding a key acts only once.
    if (held(KEY_P) && k.pause == 0) pause_match();
    if (held(KEY_SPACE) && k.record_action == 0) {
        record_action();
        set_message(gettext(u"ACTION RECORDED"));
    }
    if (held(KEY_F5) && k.sound_fx_down == 0) {
        // Volume is kept in 0..10.
        if (match_settings->sound_vol > 0) match_settings->sound_vol -= 1;
        volume_changed();
    }
    if (held(KEY_F6) && k.sound_fx_up == 0) {
        if (match_settings->sound_vol < 10) match_settings->sound_vol += 1;
        volume_changed();
    }
    if (held(KEY_F10) && k.crowd_chants == 0) {
        // Crowd chants live in the global settings; the other switches live in match_settings.
        settings.crowd_chants = settings.crowd_chants == 0 ? 1 : 0;
        set_message(gettext(u"CROWD CHANTS") + u" " + on_off(settings.crowd_chants));
    }
    if (held(KEY_F8) && k.commentary == 0) {
        match_settings->commentary = match_settings->commentary == 0 ? 1 : 0;
        set_message(gettext(u"COMMENTARY") + u" " + on_off(match_settings->commentary));
    }
    if (held(KEY_F12) && k.auto_replay == 0) {
        match_settings->auto_replay = match_settings->auto_replay == 0 ? 1 : 0;
        set_message(gettext(u"AUTO REPLAYS") + u" " + on_off(match_settings->auto_replay));
    }
    // Read again: the press that ended a pause counts as held, so it does not pause again.
    k.pause = held(KEY_P) ? 1 : 0;
    // Every flag is refreshed on each call, whether or not its key acted.
    k.record_action = held(KEY_SPACE) ? 1 : 0;
    k.sound_fx_down = held(KEY_F5) ? 1 : 0;
    k.sound_fx_up = held(KEY_F6) ? 1 : 0;
    k.commentary = held(KEY_F8) ? 1 : 0;
    k.crowd_chants = held(KEY_F10) ? 1 : 0;
    k.auto_replay = held(KEY_F12) ? 1 : 0;
    return 0;
}
