// The music of the menus: the sound files of one folder played in name order, shuffled, or one
// of them over and over, moving to the next file whenever the current one has ended.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

class t_menu_music {
public:
    virtual ~t_menu_music() = default;

    // Lists the .wav and .ogg files of the folder (any letter case), sorted; the music stays off
    // with a warning line when there are none.
    virtual void init(const std::u16string& folder);
    // -2 every file in name order, -1 every file in a freshly shuffled order, n >= 0 file n
    // alone (the last one when n is larger), looped. Starts the first file of the new playlist.
    virtual void set_mode(int32_t mode);
    // Starts the next file once the channel has fallen silent.
    virtual void update();
    // 0 silent to 1 full.
    virtual void set_volume(float volume);
    // The current file's name with its extension; "" while the music is off.
    virtual std::u16string get_current_track_name();
    virtual int32_t get_mode_min();
    virtual int32_t get_mode_max();
    // Debug listings on standard output.
    virtual void print_filelist();
    virtual void print_playlist();

    std::vector<std::u16string> filelist;
    std::vector<std::u16string> playlist;
    std::u16string folder;
    plat::channel_ptr channel;  // none before the first track, which reads as not playing
    int32_t current_track = -1;
    int32_t disabled = 1;
};
