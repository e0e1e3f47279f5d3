// Sounds, channels and the mixer. Sounds are decoded whole (WAV through SDL, Ogg Vorbis through
// libvorbisfile) to signed 16-bit samples at the device's rate, stereo or, when both sides are
// the same, one channel; music in Ogg Vorbis is decoded
// a little at a time while it plays, so a long track never sits in memory whole. The SDL back
// end mixes every playing channel on the audio thread under one lock; the headless back end has
// no device and lets a channel play for its sound's length in virtual time, logging what it is
// asked to do.
#include "platform/audio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/io_internal.h"

namespace plat {

struct sound {
    // Interleaved frames of `channels` samples; empty for streamed music. A sound whose left and
    // right are the same throughout (every mono file) keeps one sample a frame, played on both.
    std::vector<int16_t> pcm;
    int channels = 2;
    int rate = 44100;
    int64_t frames = 0;  // length in frames at the output rate
    bool loop = false;
    bool streamed = false;  // decoded from the file at path while a channel plays it
    std::string path;
};

namespace {

// A streamed Ogg Vorbis file being played: decoded on the audio thread a piece at a time and
// converted to 16-bit stereo at the output rate as it goes; a looping one starts over at its end
// without a gap.
class music_stream {
public:
    music_stream(const music_stream&) = delete;
    music_stream& operator=(const music_stream&) = delete;
    ~music_stream() {
        if (cvt_) SDL_FreeAudioStream(cvt_);
        if (open_) ov_clear(&vf_);
    }

    // Null when the file cannot be opened or converted.
    static std::unique_ptr<music_stream> open(const std::string& path, bool loop, int out_rate);

    // Up to frames interleaved stereo frames into out; fewer once the music has ended.
    int read(int16_t* out, int frames);

private:
    music_stream() = default;
    OggVorbis_File vf_{};
    bool open_ = false;
    bool loop_ = false;
    bool ended_ = false;  // nothing more to decode: what the converter holds is the rest
    bool decoded_since_start_ = false;
    int channels_ = 0;
    long rate_ = 0;
    SDL_AudioStream* cvt_ = nullptr;
};

}  // namespace

struct channel {
    int id = 0;
    float volume = 1.0f;
    float mixed_volume = -1.0f;  // at the end of the last piece mixed; below 0 before the first
    sound_ptr snd;
    std::unique_ptr<music_stream> stream;  // streamed music only (SDL back end)
    int64_t pos = 0;                       // next frame to mix
    bool playing = false;
    int64_t start_ms = 0;  // headless: virtual time of the start
};

namespace {

enum class audio_mode { none, sdl, headless };

constexpr int kOutChannels = 2;
constexpr int kDefaultRate = 44100;

std::mutex g_mutex;  // guards every channel and the active list against the audio thread
// Set once on the way out of the program: the mixer gives silence and reads nothing of ours.
std::atomic<bool> g_mixer_closed{false};
audio_mode g_mode = audio_mode::none;
SDL_AudioDeviceID g_device = 0;
// The device is closed once nothing has played for a while, so that its thread stops waking
// for silence (idle menus, the start-up notice); the next sound opens it again at the same rate.
constexpr auto kSleepAfter = std::chrono::seconds(1);
bool g_device_asleep = false;
// Frames the device asks the mixer for at a time: a sound effect is heard within 23 ms of its
// start; music alone (the menus) has no such hurry and is mixed eight times as much at a time,
// so the audio thread wakes an eighth as often. The device is opened again with the small
// buffer when an effect starts, and with the large one once effects have stopped for a while
// and nothing is heard (the screens after a match, where the music is faded out), so the
// change is never heard.
constexpr int kEffectFrames = 1024;
constexpr int kMusicFrames = 8192;
int g_device_frames = 0;                              // of the open device
std::chrono::steady_clock::time_point g_effect_seen;  // when the game last saw an effect playing
bool g_effect_started = false;                        // since the game last looked
bool g_idle = false;                                  // nothing played when the game last looked
std::chrono::steady_clock::time_point g_idle_since;
bool g_device_tried = false;
bool g_subsystem_started = false;
int g_rate = kDefaultRate;
std::vector<channel_ptr> g_active;  // the mixer's own references to playing channels
int g_next_id = 1;
bool g_never_play = false;
bool g_bare_mixer = false;
bool g_logging = true;  // tests: the mixer runs when asked, with no device
std::vector<headless::audio_event> g_log;
std::vector<std::string> g_headless_drivers{"headless"};

int32_t to_gain(float volume) { return static_cast<int32_t>(volume * 256.0f + 0.5f); }

void mix_callback(void*, Uint8* stream, int len) {
    if (g_mixer_closed.load(std::memory_order_acquire)) {
        std::memset(stream, 0, static_cast<size_t>(len));
        return;
    }
    int16_t* out = reinterpret_cast<int16_t*>(stream);
    int samples = len / static_cast<int>(sizeof(int16_t));
    int frames = samples / kOutChannels;
    static thread_local std::vector<int32_t> acc;
    acc.assign(samples, 0);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        for (const channel_ptr& ch : g_active) {
            if (!ch->playing || !ch->snd || ch->snd->frames == 0) {
                ch->playing = false;
                continue;
            }
            const sound& s = *ch->snd;
            // Volume in 1/256. A volume changed since the last piece is reached over this one,
            // so a fade goes smoothly however long the pieces are.
            const int32_t gain = to_gain(ch->volume);
            const int32_t from = ch->mixed_volume < 0.0f ? gain : to_gain(ch->mixed_volume);
            ch->mixed_volume = ch->volume;
            auto gain_at = [&](int f) { return from == gain ? gain : from + (gain - from) * (f + 1) / frames; };
            if (s.streamed) {
                static thread_local std::vector<int16_t> piece;
                piece.resize(static_cast<size_t>(samples));
                int got = ch->stream ? ch->stream->read(piece.data(), frames) : 0;
                for (int f = 0; f < got; ++f) {
                    const int32_t g = gain_at(f);
                    acc[f * 2] += piece[f * 2] * g;
                    acc[f * 2 + 1] += piece[f * 2 + 1] * g;
                }
                if (got < frames) ch->playing = false;
                continue;
            }
            const int step = s.channels;
            for (int f = 0; f < frames && ch->playing; ++f) {
                const int16_t* src = &s.pcm[ch->pos * step];
                const int32_t g = gain_at(f);
                acc[f * 2] += src[0] * g;
                acc[f * 2 + 1] += src[step - 1] * g;
                if (++ch->pos >= s.frames) {
                    if (s.loop)
                        ch->pos = 0;
                    else
                        ch->playing = false;
                }
            }
        }
        std::erase_if(g_active, [](const channel_ptr& c) { return !c->playing; });
    }
    for (int i = 0; i < samples; ++i) out[i] = static_cast<int16_t>(std::clamp(acc[i] / 256, -32768, 32767));
}

// What the mixer asks of the device: 16-bit samples of both sides at the rate, frames a call.
SDL_AudioSpec device_spec(int rate, int frames) {
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = kOutChannels;
    want.samples = static_cast<Uint16>(frames);
    want.callback = mix_callback;
    return want;
}

// Opens the device again at the rate the sounds were decoded for, asked for exactly (SDL
// converts, should the device now run at another), with frames frames a call, and starts it.
void open_device(int frames) {
    const SDL_AudioSpec want = device_spec(g_rate, frames);
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    g_device_frames = g_device != 0 ? frames : 0;
    if (g_device != 0) SDL_PauseAudioDevice(g_device, 0);
}

// Closes the device and opens it with another buffer. What the device held and had not played
// yet is lost; every channel goes on from where the mixer left it.
void reopen_device(int frames) {
    SDL_CloseAudioDevice(g_device);
    open_device(frames);
    // Should it fail, the next sound played tries again.
    g_device_asleep = g_device == 0;
}

// Opens the device the first time sound is needed; "auto" (or nothing chosen) takes SDL's
// default back end. Without a device the game runs silent and channels never play.
void ensure_device(const std::string& driver = "auto", int frames = kEffectFrames) {
    if (g_mode != audio_mode::sdl || g_device_tried) return;
    g_device_tried = true;
    if (!driver.empty() && driver != "auto") SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // The chosen back end may be missing on this machine: try the default before giving up.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    }
    g_subsystem_started = true;
    const SDL_AudioSpec want = device_spec(kDefaultRate, frames);
    SDL_AudioSpec have{};
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (g_device == 0) return;
    g_rate = have.freq;
    g_device_frames = frames;
    SDL_PauseAudioDevice(g_device, 0);
}

// Sample rates of real sounds. Resampling from a rate far below them would multiply a small
// file into a huge buffer.
constexpr long kMinRate = 1000;
constexpr long kMaxRate = 384000;
bool rate_in_range(long rate) { return rate >= kMinRate && rate <= kMaxRate; }

// A music track starting while no effect plays takes the large buffer: the menu music heard
// after a match never falls silent, but at the start of a track the device holds no more than
// the end of the last one, so the change is not heard there. (In a match the menu music starts
// no track.)
bool track_takes_music_buffer() {
    if (g_device == 0 || g_device_frames == kMusicFrames || g_effect_started) return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    return std::none_of(g_active.begin(), g_active.end(),
                        [](const channel_ptr& ch) { return ch->playing && ch->snd && !ch->snd->streamed; });
}

// Opens the device put to sleep again.
void wake_device(int frames) {
    g_device_asleep = false;
    g_idle = false;
    open_device(frames);
}

// Converts PCM of any SDL format to interleaved 16-bit stereo at the output rate, the whole
// buffer at once (SDL's streaming converter drops the tail of a resampled sound).
bool convert(sound& s, SDL_AudioFormat fmt, int channels, int rate, const uint8_t* data, size_t len) {
    if (channels < 1 || channels > 8 || !rate_in_range(rate)) return false;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fmt, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, kOutChannels, g_rate) < 0)
        return false;
    size_t frame_bytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(fmt) / 8) * static_cast<size_t>(channels);
    len -= len % frame_bytes;
    if (len > static_cast<size_t>(INT32_MAX) / static_cast<size_t>(std::max(cvt.len_mult, 1))) return false;
    std::vector<uint8_t> buf(len * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    if (len) std::memcpy(buf.data(), data, len);
    cvt.buf = buf.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && len && SDL_ConvertAudio(&cvt) != 0) return false;
    size_t out = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
    s.rate = g_rate;
    s.frames = static_cast<int64_t>(out / (sizeof(int16_t) * kOutChannels));
    // A frame whose two samples are the same 4 bytes has left equal to right.
    constexpr size_t frame_bytes_out = sizeof(int16_t) * kOutChannels;
    const size_t frames = static_cast<size_t>(s.frames);
    bool same_sides = true;
    for (size_t f = 0; f < frames && same_sides; ++f)
        same_sides =
            std::memcmp(&buf[f * frame_bytes_out], &buf[f * frame_bytes_out + sizeof(int16_t)], sizeof(int16_t)) == 0;
    s.channels = same_sides ? 1 : kOutChannels;
    s.pcm.resize(frames * static_cast<size_t>(s.channels));
    if (same_sides)
        for (size_t f = 0; f < frames; ++f) std::memcpy(&s.pcm[f], &buf[f * frame_bytes_out], sizeof(int16_t));
    else if (frames)
        std::memcpy(s.pcm.data(), buf.data(), s.pcm.size() * sizeof(int16_t));
    return true;
}

uint32_t le32_at(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

void put_le32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The WAV decoder sizes its buffers by the lengths the file gives its chunks: a length past the
// end of the file (a cut or forged file) is cut to the bytes that are there, so that no more
// memory is taken than the file can fill.
void keep_wav_chunks_in_file(std::vector<uint8_t>& b) {
    if (b.size() < 12) return;
    if (le32_at(b, 4) > b.size() - 8) put_le32(b, 4, static_cast<uint32_t>(b.size() - 8));
    size_t pos = 12;  // "RIFF", its length, "WAVE"
    while (pos + 8 <= b.size()) {
        const size_t left = b.size() - pos - 8;
        const uint32_t len = le32_at(b, pos + 4);
        if (len > left) {
            put_le32(b, pos + 4, static_cast<uint32_t>(left));
            break;
        }
        pos += 8 + size_t{len} + (len & 1u);  // a chunk of odd length is followed by a pad byte
    }
}

bool decode_wav(sound& s, const std::string& path) {
    bank_ptr file = load_bank(path);
    if (!file || file->bytes().size() > static_cast<size_t>(INT32_MAX)) return false;
    std::vector<uint8_t>& bytes = file->bytes();
    keep_wav_chunks_in_file(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_AudioSpec wav_format{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wav_format, &buf, &len)) return false;
    bool ok = convert(s, wav_format.format, wav_format.channels, wav_format.freq, buf, len);
    SDL_FreeWAV(buf);
    return ok;
}

// Reads a whole Ogg Vorbis file as 16-bit little-endian samples, handing each piece to take.
// False when the file cannot be opened or breaks off in an error; a chained stream that
// changes its layout midway keeps only what came before.
template <class Take>
bool read_ogg(const std::string& path, int& channels, long& rate, Take take) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    vorbis_info* info = ov_info(&vf, -1);
    if (!info) {
        ov_clear(&vf);
        return false;
    }
    channels = info->channels;
    rate = info->rate;
    char buf[16384];
    int section = 0;
    bool ok = true;
    for (;;) {
        long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            if (n == OV_HOLE) continue;  // a gap in the stream; the data goes on
            ok = false;
            break;
        }
        vorbis_info* cur = ov_info(&vf, section);
        if (!cur || cur->channels != channels || cur->rate != rate) break;
        take(buf, static_cast<size_t>(n));
    }
    ov_clear(&vf);
    return ok;
}

bool decode_ogg(sound& s, const std::string& path) {
    int channels = 0;
    long rate = 0;
    std::vector<uint8_t> raw;
    bool ok = read_ogg(path, channels, rate, [&](const char* p, size_t n) { raw.insert(raw.end(), p, p + n); });
    return ok && convert(s, AUDIO_S16LSB, channels, static_cast<int>(rate), raw.data(), raw.size());
}

// Music for the headless back end, which only needs its length: counted through a decoding
// that keeps nothing when no resampling changes it, otherwise the whole conversion.
bool measure_ogg(sound& s, const std::string& path) {
    int channels = 0;
    long rate = 0;
    size_t bytes = 0;
    if (!read_ogg(path, channels, rate, [&](const char*, size_t n) { bytes += n; })) return false;
    if (rate != g_rate || channels < 1 || channels > 8) {
        if (!decode_ogg(s, path)) return false;
        std::vector<int16_t>().swap(s.pcm);
        return true;
    }
    s.rate = g_rate;
    s.frames = static_cast<int64_t>(bytes / (sizeof(int16_t) * static_cast<size_t>(channels)));
    return true;
}

// Music for the SDL back end: checked and measured from its headers, decoded while it plays.
bool probe_ogg(sound& s, const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    vorbis_info* info = ov_info(&vf, -1);
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    // A length in the headers so large that it overflows at the output rate is no real track.
    bool ok = info && info->channels >= 1 && info->channels <= 8 && rate_in_range(info->rate) && total >= 0 &&
              total <= INT64_MAX / g_rate;
    if (ok) {
        s.rate = g_rate;
        s.frames = static_cast<int64_t>(total * g_rate / info->rate);
    }
    ov_clear(&vf);
    return ok;
}

std::unique_ptr<music_stream> music_stream::open(const std::string& path, bool loop, int out_rate) {
    std::unique_ptr<music_stream> m(new music_stream);
    if (ov_fopen(path.c_str(), &m->vf_) != 0) return nullptr;
    m->open_ = true;
    vorbis_info* info = ov_info(&m->vf_, -1);
    if (!info || info->channels < 1 || info->channels > 8 || !rate_in_range(info->rate)) return nullptr;
    m->channels_ = info->channels;
    m->rate_ = info->rate;
    m->loop_ = loop;
    m->cvt_ = SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(m->channels_), static_cast<int>(m->rate_),
                                 AUDIO_S16SYS, kOutChannels, out_rate);
    if (!m->cvt_) return nullptr;
    return m;
}

int music_stream::read(int16_t* out, int frames) {
    constexpr int frame_bytes = static_cast<int>(sizeof(int16_t)) * kOutChannels;
    int got = 0;
    while (got < frames) {
        int n = SDL_AudioStreamGet(cvt_, out + got * kOutChannels, (frames - got) * frame_bytes);
        if (n < 0) break;
        got += n / frame_bytes;
        if (got >= frames || (n == 0 && ended_)) break;
        if (n > 0) continue;
        char buf[4096];
        int section = 0;
        long r = ov_read(&vf_, buf, sizeof buf, 0, 2, 1, &section);
        if (r == OV_HOLE) continue;  // a gap in the stream; the data goes on
        bool at_end = r <= 0;
        if (!at_end) {
            vorbis_info* cur = ov_info(&vf_, section);
            at_end = !cur || cur->channels != channels_ || cur->rate != rate_;
        }
        if (!at_end) {
            decoded_since_start_ = true;
            if (SDL_AudioStreamPut(cvt_, buf, static_cast<int>(r)) != 0) ended_ = true;
            continue;
        }
        // A file that gave nothing since it last started over would loop without end.
        if (loop_ && decoded_since_start_ && ov_pcm_seek(&vf_, 0) == 0) {
            decoded_since_start_ = false;
            continue;
        }
        SDL_AudioStreamFlush(cvt_);
        ended_ = true;
    }
    return got;
}

// The program can end by exit() while the device still mixes: the X library calls it when the
// display's connection breaks. The channels, sounds and the list the mixer reads are destroyed
// with the program's other objects then, so before any of them goes the mixer is locked, told to
// give silence and emptied. Registered once the game first uses the mixer, so it runs before the
// destructors of everything set up before that.
void close_mixer_at_exit() {
    std::vector<channel_ptr> playing;  // let go once the lock is released
    std::lock_guard<std::mutex> lock(g_mutex);
    g_mixer_closed.store(true, std::memory_order_release);
    for (const channel_ptr& ch : g_active) ch->playing = false;
    playing.swap(g_active);
}

void close_mixer_on_exit() {
    static const bool registered = std::atexit(close_mixer_at_exit) == 0;
    (void)registered;
}

void log_event(headless::audio_event::kind what, const channel& ch, const std::string& path, float volume) {
    if (g_mode == audio_mode::headless && g_logging) g_log.push_back({what, ch.id, path, volume});
}

}  // namespace

namespace detail {

void audio_use_sdl() {
    audio_shutdown();
    close_mixer_on_exit();
    g_mode = audio_mode::sdl;
}

void audio_use_headless() {
    audio_shutdown();
    g_mode = audio_mode::headless;
}

void audio_set_never_play(bool never) { g_never_play = never; }

void audio_set_logging(bool on) { g_logging = on; }

void audio_use_bare_mixer() {
    audio_shutdown();
    close_mixer_on_exit();
    g_mode = audio_mode::sdl;
    g_device_tried = true;
    g_bare_mixer = true;
}

void audio_mix(int16_t* out, int frames) {
    mix_callback(nullptr, reinterpret_cast<Uint8*>(out), frames * kOutChannels * static_cast<int>(sizeof(int16_t)));
}

void audio_frame() { audio_frame(std::chrono::steady_clock::now()); }

int audio_device_frames() { return g_device != 0 ? g_device_frames : 0; }

void audio_frame(std::chrono::steady_clock::time_point now) {
    if (g_mode != audio_mode::sdl || g_device == 0) return;
    bool idle = false, effects = g_effect_started, heard = false;
    g_effect_started = false;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        idle = g_active.empty();
        for (const channel_ptr& ch : g_active) {
            if (!ch->playing) continue;
            effects = effects || (ch->snd && !ch->snd->streamed);
            heard = heard || ch->volume > 0.0f;
        }
    }
    if (effects)
        g_effect_seen = now;
    else if (g_device_frames != kMusicFrames && !idle && !heard && now - g_effect_seen >= kSleepAfter)
        reopen_device(kMusicFrames);
    if (g_device == 0) return;
    if (!idle || !g_idle) {
        g_idle = idle;
        g_idle_since = now;
        return;
    }
    if (now - g_idle_since < kSleepAfter) return;
    // Only this thread starts channels, so nothing can start between the look and the closing.
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    g_device_frames = 0;
    g_device_asleep = true;
    g_idle = false;
}

void audio_shutdown() {
    if (g_device) SDL_CloseAudioDevice(g_device);
    g_device = 0;
    g_device_frames = 0;
    g_device_asleep = false;
    g_idle = false;
    g_effect_started = false;
    g_effect_seen = {};
    if (g_subsystem_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_subsystem_started = false;
    g_device_tried = false;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const channel_ptr& ch : g_active) ch->playing = false;
    g_active.clear();
    g_mode = audio_mode::none;
    g_rate = kDefaultRate;
    g_next_id = 1;
    g_never_play = false;
    g_bare_mixer = false;
    g_logging = true;
    g_log.clear();
}

}  // namespace detail

namespace headless {

const std::vector<audio_event>& audio_log() { return g_log; }
void clear_audio_log() { g_log.clear(); }
void set_audio_drivers(const std::vector<std::string>& names) { g_headless_drivers = names; }
void set_channels_never_play(bool never) { detail::audio_set_never_play(never); }

}  // namespace headless

std::vector<std::string> audio_drivers() {
    if (g_mode == audio_mode::headless) return g_headless_drivers;
    std::vector<std::string> names;
    int n = SDL_GetNumAudioDrivers();
    for (int i = 0; i < n; ++i) {
        const char* name = SDL_GetAudioDriver(i);
        // SDL's "disk" back end writes the mixed sound into a file beside the game: not offered.
        if (name && std::strcmp(name, "disk") != 0) names.emplace_back(name);
    }
    return names;
}

void set_audio_driver(const std::string& name) {
    // The back end is chosen once per run; a later call changes nothing.
    ensure_device(name);
}

namespace {

// The file's first four bytes, which tell its format; empty when it cannot be read that far.
std::string file_signature(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    char magic[4] = {};
    const size_t got = std::fread(magic, 1, 4, f);
    std::fclose(f);
    return got == 4 ? std::string(magic, 4) : std::string();
}

}  // namespace

sound_ptr load_sound(const std::string& path, bool loop) {
    ensure_device();
    const std::string magic = file_signature(path);
    if (magic.empty()) return nullptr;
    auto s = std::make_shared<sound>();
    s->loop = loop;
    s->path = path;
    bool ok = false;
    // Chosen by the file's signature, not its name.
    if (magic == "RIFF")
        ok = decode_wav(*s, path);
    else if (magic == "OggS")
        ok = decode_ogg(*s, path);
    return ok ? s : nullptr;
}

sound_ptr load_music(const std::string& path, bool loop) {
    ensure_device("auto", kMusicFrames);
    const std::string magic = file_signature(path);
    if (magic.empty()) return nullptr;
    // Anything but Ogg Vorbis (a WAV holds its samples as they are) decodes whole.
    if (magic != "OggS") return load_sound(path, loop);
    auto s = std::make_shared<sound>();
    s->loop = loop;
    s->path = path;
    s->streamed = true;
    bool ok = g_mode == audio_mode::headless ? measure_ogg(*s, path) : probe_ogg(*s, path);
    return ok ? s : nullptr;
}

int sound_length_ms(const sound_ptr& s) {
    if (!s || s->rate <= 0) return 0;
    return static_cast<int>(s->frames * 1000 / s->rate);
}

channel_ptr alloc_channel() {
    ensure_device();
    auto ch = std::make_shared<channel>();
    std::lock_guard<std::mutex> lock(g_mutex);
    ch->id = g_next_id++;
    return ch;
}

channel_ptr play_sound(const sound_ptr& s) {
    channel_ptr ch = alloc_channel();
    play_sound(s, ch);
    return ch;
}

void play_sound(const sound_ptr& s, const channel_ptr& ch) {
    if (!ch) return;
    if (!s) {
        stop_channel(ch);
        return;
    }
    // A streamed track opens its file here, on the game thread; the mixer only decodes.
    std::unique_ptr<music_stream> stream;
    const bool effect = !s->streamed && s->frames > 0;
    g_effect_started = g_effect_started || effect;
    if (g_device_asleep && s->frames > 0)
        wake_device(effect ? kEffectFrames : kMusicFrames);
    else if (effect && g_device != 0 && g_device_frames != kEffectFrames)
        reopen_device(kEffectFrames);
    else if (s->streamed && track_takes_music_buffer())
        reopen_device(kMusicFrames);
    bool device = g_device != 0 || g_bare_mixer;
    if (s->streamed && g_mode == audio_mode::sdl && device) stream = music_stream::open(s->path, s->loop, g_rate);
    std::lock_guard<std::mutex> lock(g_mutex);
    ch->snd = s;
    ch->pos = 0;
    ch->mixed_volume = -1.0f;
    // The channel's former stream is closed once the lock is released.
    std::swap(ch->stream, stream);
    switch (g_mode) {
        case audio_mode::sdl:
            ch->playing = device && s->frames > 0 && (!s->streamed || ch->stream);
            if (ch->playing && std::find(g_active.begin(), g_active.end(), ch) == g_active.end())
                g_active.push_back(ch);
            break;
        case audio_mode::headless:
            ch->playing = !g_never_play;
            ch->start_ms = detail::virtual_now_ms();
            log_event(headless::audio_event::PLAY, *ch, s->path, 0);
            break;
        case audio_mode::none:
            ch->playing = false;
            break;
    }
}

void stop_channel(const channel_ptr& ch) {
    if (!ch) return;
    std::unique_ptr<music_stream> stream;  // closed once the lock is released
    std::lock_guard<std::mutex> lock(g_mutex);
    std::swap(ch->stream, stream);
    ch->playing = false;
    std::erase(g_active, ch);
    log_event(headless::audio_event::STOP, *ch, "", 0);
}

bool channel_playing(const channel_ptr& ch) {
    if (!ch) return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!ch->playing) return false;
    if (g_mode == audio_mode::headless && ch->snd && !ch->snd->loop &&
        detail::virtual_now_ms() - ch->start_ms >= sound_length_ms(ch->snd))
        ch->playing = false;
    return ch->playing;
}

void set_channel_volume(const channel_ptr& ch, float v) {
    if (!ch) return;
    // Never a negative or excessive gain in the mixer (the menus' ramp passes slightly below 0).
    if (!(v > 0.0f)) v = 0.0f;
    if (v > 1.0f) v = 1.0f;
    std::lock_guard<std::mutex> lock(g_mutex);
    ch->volume = v;
    log_event(headless::audio_event::VOLUME, *ch, "", v);
}

}  // namespace plat
