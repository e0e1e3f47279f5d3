// The settings file: 28 little-endian 32-bit integers, the format version first.
#include "core/t_settings.h"

#include "platform/files.h"

t_settings settings;

namespace {

// The stored options in file order, after the version and before the two key sets.
constexpr int32_t t_settings::*stored_fields[] = {
    &t_settings::gr_mode,       &t_settings::full_screen, &t_settings::length,       &t_settings::weather_max,
    &t_settings::substitutions, &t_settings::bench_size,  &t_settings::use_flags,    &t_settings::sound_vol,
    &t_settings::commentary,    &t_settings::music_mode,  &t_settings::music_vol,    &t_settings::auto_replay,
    &t_settings::mouse_enabled, &t_settings::language,    &t_settings::audio_driver,
};

// The six codes of a key set in file order.
constexpr int32_t t_key_set::*key_fields[] = {
    &t_key_set::key_up,    &t_key_set::key_down, &t_key_set::key_left,
    &t_key_set::key_right, &t_key_set::button_1, &t_key_set::button_2,
};

void keep_in(int32_t& v, int32_t lo, int32_t hi, int32_t fallback) {
    if (v < lo || v > hi) v = fallback;
}

}  // namespace

t_settings::t_settings() {
    key[0] = {38, 40, 37, 39, 188, 190};  // cursor keys, comma, full stop
    key[1] = {87, 90, 65, 83, 67, 86};    // W, Z, A, S, C, V
}

void t_settings::read(int32_t version) {
    auto s = plat::read_stream(settings_file_name);
    if (!s) return;
    // A file of the right version must be whole: a read past its end stops the program.
    if (s->read_int() != version) return;
    for (auto field : stored_fields) this->*field = s->read_int();
    for (auto& set : key)
        for (auto field : key_fields) set.*field = s->read_int();
    mend();
}

void t_settings::write(int32_t version) {
    auto s = plat::write_stream(settings_file_name);
    s->write_int(version);
    for (auto field : stored_fields) s->write_int(this->*field);
    for (auto& set : key)
        for (auto field : key_fields) s->write_int(set.*field);
    // Written beside the file and renamed over it: a failed write leaves the old file whole.
    s->close();
}

void t_settings::mend() {
    const t_settings d;
    keep_in(gr_mode, 0, 7, d.gr_mode);
    keep_in(full_screen, 0, 1, d.full_screen);
    keep_in(length, 0, 3, d.length);
    keep_in(weather_max, 0, 2, d.weather_max);
    keep_in(bench_size, 2, 5, d.bench_size);
    keep_in(substitutions, 2, bench_size, d.substitutions);
    keep_in(use_flags, 0, 1, d.use_flags);
    keep_in(sound_vol, 0, 10, d.sound_vol);
    keep_in(commentary, 0, 1, d.commentary);
    // The music player caps a track number above its last track itself.
    keep_in(music_mode, -2, INT32_MAX, d.music_mode);
    keep_in(music_vol, 0, 100, d.music_vol);
    keep_in(auto_replay, 0, 1, d.auto_replay);
    keep_in(mouse_enabled, 0, 1, d.mouse_enabled);
    for (int i = 0; i < 2; ++i)
        for (auto field : key_fields) keep_in(key[i].*field, 1, 255, d.key[i].*field);
}
