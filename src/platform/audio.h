// Sounds and channels. Mixing runs on the audio back end's own thread; the game thread only
// loads, starts, stops, polls and sets volumes.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plat {

struct sound;  // decoded 16-bit PCM and its loop flag
using sound_ptr = std::shared_ptr<sound>;
struct channel;  // a voice with its own volume (1.0 at first)
using channel_ptr = std::shared_ptr<channel>;

// The back ends the platform offers, in its own order ("auto" is the game's own first entry).
// None of them counts as the software mixer (we mix ourselves on any of them), so the game's
// default choice is "auto".
std::vector<std::string> audio_drivers();
// Starts audio with the named back end ("auto": the default). With no device the game runs
// silent.
void set_audio_driver(const std::string& name);

// Decodes a whole WAV or Ogg Vorbis file; null when it cannot be read.
sound_ptr load_sound(const std::string& path, bool loop);
// A long sound such as music: Ogg Vorbis is checked now and decoded a piece at a time while a
// channel plays it (each channel from the start of the file); other files decode whole. Null
// when it cannot be read.
sound_ptr load_music(const std::string& path, bool loop);
// Length of a sound in milliseconds.
int sound_length_ms(const sound_ptr& s);

channel_ptr alloc_channel();
// A new channel playing the sound.
channel_ptr play_sound(const sound_ptr& s);
// Plays on an existing channel, replacing what it played and keeping its volume.
void play_sound(const sound_ptr& s, const channel_ptr& ch);
void stop_channel(const channel_ptr& ch);
// False once a non-looping sound has ended; a looping sound never ends.
bool channel_playing(const channel_ptr& ch);
// Clamped to 0..1.
void set_channel_volume(const channel_ptr& ch, float v);

}  // namespace plat
