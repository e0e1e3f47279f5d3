// The menu music player.
#include "core/t_menu_music.h"

#include <algorithm>

#include "core/lib_misc.h"
#include "core/lib_sound.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/timing.h"

namespace {

bool is_music_name(const std::u16string& name) {
    if (name.size() < 4) return false;
    std::u16string ext = name.substr(name.size() - 4);
    for (char16_t& c : ext)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return ext == u".wav" || ext == u".ogg";
}

void print_list(const char* title, const std::vector<std::u16string>& list) {
    plat::print(title);
    for (size_t i = 0; i < list.size(); ++i) plat::print(std::to_string(i) + ": " + plat::u16_to_utf8(list[i]));
}

}  // namespace

void t_menu_music::init(const std::u16string& dir) {
    folder = dir;
    std::string path = plat::u16_to_utf8(folder);
    // A folder that is missing or cannot be listed gives an empty listing: music off.
    for (const std::string& entry : plat::read_dir(path)) {
        std::u16string name = plat::utf8_to_u16(entry);
        if (is_music_name(name) && plat::file_type(path + "/" + entry) == plat::FILE_PLAIN) filelist.push_back(name);
    }
    if (filelist.empty()) {
        plat::print("Warning: no .wav or .ogg files found in " + path);
        disabled = 1;
        return;
    }
    disabled = 0;
    // By 16-bit units, then the shorter first: upper-case initials before lower-case ones.
    std::sort(filelist.begin(), filelist.end());
}

void t_menu_music::set_mode(int32_t mode) {
    if (disabled == 1) return;
    plat::stop_channel(channel);
    current_track = -1;
    // A stored mode below -2 names no file; it plays them all in order.
    if (mode < -2) mode = -2;
    const auto n = static_cast<int32_t>(filelist.size());
    if (mode == -2) {
        playlist = filelist;
    } else if (mode == -1) {
        // Seeding here changes every later random draw of the program, as players know it.
        plat::rnd_seed(plat::millisecs());
        plat::rnd_int(1, 1);
        playlist = filelist;
        for (int32_t k = 0; k < 2 * n; ++k) {
            int32_t i = plat::rnd_int(0, n - 1);
            int32_t j = plat::rnd_int(0, n - 1);
            swap_elements(playlist, i, j);
        }
    } else {
        playlist.assign(1, filelist[static_cast<size_t>(std::min(mode, n - 1))]);
    }
    disabled = 0;
    update();
}

void t_menu_music::update() {
    if (disabled == 1 || plat::channel_playing(channel)) return;
    if (playlist.empty()) return;  // set_mode has not run yet
    current_track = rotate(current_track, 0, static_cast<int32_t>(playlist.size()) - 1, 1);
    // A single track loops in the mixer, so its channel never falls silent.
    int32_t flags = playlist.size() == 1 ? 1 : 0;
    plat::sound_ptr s = load_music(folder, playlist[static_cast<size_t>(current_track)], flags);
    channel = plat::play_sound(s);
    // An audio back end whose channels never play: the music stays off for the run.
    if (!plat::channel_playing(channel)) disabled = 1;
}

void t_menu_music::set_volume(float volume) { plat::set_channel_volume(channel, volume); }

std::u16string t_menu_music::get_current_track_name() {
    if (disabled == 1 || current_track < 0 || current_track >= static_cast<int32_t>(playlist.size())) return u"";
    return playlist[static_cast<size_t>(current_track)];
}

int32_t t_menu_music::get_mode_min() { return -2; }

int32_t t_menu_music::get_mode_max() { return static_cast<int32_t>(filelist.size()) - 1; }

void t_menu_music::print_filelist() { print_list("Filelist:", filelist); }

void t_menu_music::print_playlist() { print_list("Playlist:", playlist); }
