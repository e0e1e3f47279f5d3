// The clock and the 40 Hz tick on virtual time, and the silent mixer of the headless back end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/io_internal.h"
#include "platform/timing.h"

namespace {

namespace hl = plat::headless;

class Headless : public ::testing::Test {
protected:
    void SetUp() override { plat::init_headless(); }
    void TearDown() override { plat::shutdown(); }
};

TEST_F(Headless, TickWaitJumpsToTheNextTickWithoutCatchingUp) {
    ASSERT_EQ(plat::millisecs(), 1000000);
    auto t = plat::create_timer(40);
    EXPECT_EQ(t->wait(), 1);
    EXPECT_EQ(plat::millisecs(), 1000025);
    EXPECT_EQ(t->wait(), 1);
    EXPECT_EQ(plat::millisecs(), 1000050);
    // A slow frame: three ticks have passed; the wait returns at once and does not make them up.
    hl::advance_ms(80);
    EXPECT_EQ(t->wait(), 3);
    EXPECT_EQ(plat::millisecs(), 1000130);
    EXPECT_EQ(t->wait(), 1);
    EXPECT_EQ(plat::millisecs(), 1000150);
    plat::delay(7);
    EXPECT_EQ(plat::millisecs(), 1000157);
}

TEST(HeadlessClock, StaysWithinTheNonNegativeRange) {
    plat::headless_options opt;
    opt.start_ms = INT32_MAX - 5;
    plat::init_headless(opt);
    EXPECT_EQ(plat::millisecs(), INT32_MAX - 5);
    plat::delay(10);
    EXPECT_EQ(plat::millisecs(), 4);  // wraps to 0, never negative
    plat::shutdown();
}

// A path in the temporary folder of this test process alone (test programs run side by side).
std::string temp_path(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name)).string();
}

// A 16-bit PCM WAV of interleaved samples at a rate.
std::string write_pcm_wav(const std::string& name, int channels, const std::vector<int16_t>& samples,
                          uint32_t rate = 44100) {
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    u32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(rate);
    u32(rate * 2 * static_cast<uint32_t>(channels));
    u16(static_cast<uint16_t>(2 * channels));
    u16(16);
    tag("data");
    u32(bytes);
    for (int16_t v : samples) u16(static_cast<uint16_t>(v));
    const std::string path = temp_path(name);
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
    return path;
}

// A mono square wave of the given length at 8000 Hz.
std::string write_wav(const std::string& name, int ms) {
    std::vector<int16_t> samples(static_cast<size_t>(8000 * ms / 1000));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 40 < 20) ? 8000 : -8000);
    return write_pcm_wav(name, 1, samples, 8000);
}

TEST_F(Headless, OneShotEndsAfterItsLengthWhileALoopPlaysOn) {
    std::string path = write_wav("tovu_beep.wav", 500);
    plat::sound_ptr once = plat::load_sound(path, false);
    plat::sound_ptr loop = plat::load_sound(path, true);
    ASSERT_TRUE(once && loop);
    int len = plat::sound_length_ms(once);
    EXPECT_NEAR(len, 500, 2);

    plat::channel_ptr a = plat::play_sound(once);
    plat::channel_ptr b = plat::play_sound(loop);
    EXPECT_TRUE(plat::channel_playing(a));
    hl::advance_ms(len - 1);
    EXPECT_TRUE(plat::channel_playing(a));
    hl::advance_ms(1);
    EXPECT_FALSE(plat::channel_playing(a));
    hl::advance_ms(60000);
    EXPECT_TRUE(plat::channel_playing(b));
    plat::stop_channel(b);
    EXPECT_FALSE(plat::channel_playing(b));

    // Playing again on a channel restarts it.
    plat::play_sound(once, a);
    EXPECT_TRUE(plat::channel_playing(a));

    const auto& log = hl::audio_log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].what, hl::audio_event::PLAY);
    EXPECT_EQ(log[0].sound_path, path);
    EXPECT_EQ(log[2].what, hl::audio_event::STOP);
    EXPECT_EQ(log[2].channel_id, log[1].channel_id);
    EXPECT_EQ(log[3].channel_id, log[0].channel_id);
    std::remove(path.c_str());
}

TEST_F(Headless, ChannelVolumeIsClampedAndKeptAcrossPlays) {
    plat::channel_ptr ch = plat::alloc_channel();
    EXPECT_FALSE(plat::channel_playing(ch));
    struct {
        float in, out;
    } cases[] = {{-0.02f, 0.0f}, {0.5f, 0.5f}, {1.5f, 1.0f}, {0.0f / 0.0f, 0.0f}};
    for (const auto& c : cases) {
        hl::clear_audio_log();
        plat::set_channel_volume(ch, c.in);
        ASSERT_EQ(hl::audio_log().size(), 1u);
        EXPECT_EQ(hl::audio_log()[0].what, hl::audio_event::VOLUME);
        EXPECT_EQ(hl::audio_log()[0].volume, c.out) << c.in;
    }
}

TEST_F(Headless, OggVorbisDecodesWhole) {
    // 200 ms of a 440 Hz tone, mono at 11025 Hz.
    plat::sound_ptr s = plat::load_sound(TOVU_TEST_FIXTURES "/audio/tone.ogg", false);
    ASSERT_TRUE(s);
    EXPECT_NEAR(plat::sound_length_ms(s), 200, 2);
}

TEST_F(Headless, MusicLastsAsLongAsItsWholeDecoding) {
    std::string wav = write_wav("tovu_music.wav", 300);
    for (const std::string& path : {std::string(TOVU_TEST_FIXTURES "/audio/tone.ogg"), wav}) {
        plat::sound_ptr whole = plat::load_sound(path, false);
        plat::sound_ptr music = plat::load_music(path, false);
        ASSERT_TRUE(whole && music) << path;
        EXPECT_EQ(plat::sound_length_ms(music), plat::sound_length_ms(whole)) << path;
    }
    std::remove(wav.c_str());
}

TEST_F(Headless, UnreadableSoundsGiveNull) {
    std::string junk = temp_path("tovu_junk.ogg");
    FILE* f = std::fopen(junk.c_str(), "wb");
    std::fputs("OggS but nothing after", f);
    std::fclose(f);
    EXPECT_EQ(plat::load_sound(junk, false), nullptr);
    EXPECT_EQ(plat::load_sound(junk + ".missing", false), nullptr);
    EXPECT_EQ(plat::load_music(junk, false), nullptr);
    EXPECT_EQ(plat::load_music(junk + ".missing", false), nullptr);
    std::remove(junk.c_str());
}

TEST(HeadlessAudioLog, ALongRunThatNeverReadsItKeepsNone) {
    std::string path = write_wav("tovu_beep3.wav", 100);
    for (bool logged : {true, false}) {
        plat::headless_options opt;
        opt.log_audio = logged;
        plat::init_headless(opt);
        plat::channel_ptr ch = plat::play_sound(plat::load_sound(path, false));
        plat::set_channel_volume(ch, 0.5f);
        plat::stop_channel(ch);
        EXPECT_TRUE(plat::channel_playing(plat::play_sound(plat::load_sound(path, false))));  // still plays
        EXPECT_EQ(hl::audio_log().size(), logged ? 4u : 0u);
        plat::shutdown();
    }
    std::remove(path.c_str());
}

TEST_F(Headless, ChannelsThatNeverPlayModelASilentBackEnd) {
    std::string path = write_wav("tovu_beep2.wav", 100);
    hl::set_channels_never_play(true);
    plat::channel_ptr ch = plat::play_sound(plat::load_sound(path, true));
    EXPECT_FALSE(plat::channel_playing(ch));
    std::remove(path.c_str());
}

TEST_F(Headless, DriverListIsConfigurable) {
    EXPECT_EQ(plat::audio_drivers(), std::vector<std::string>{"headless"});
    hl::set_audio_drivers({"alsa", "pulseaudio"});
    EXPECT_EQ(plat::audio_drivers().size(), 2u);
    plat::set_audio_driver("alsa");  // no device to start, and nothing breaks
    hl::set_audio_drivers({"headless"});
}

// The SDL mixer run by hand, with no device: what a channel adds to the output.
class Mixer : public ::testing::Test {
protected:
    void SetUp() override { plat::detail::audio_use_bare_mixer(); }
    void TearDown() override { plat::detail::audio_shutdown(); }
    // Stereo frames mixed in device-sized pieces until the output has frames frames.
    static std::vector<int16_t> mix(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        for (int at = 0; at < frames; at += 1024) plat::detail::audio_mix(&out[at * 2], std::min(1024, frames - at));
        return out;
    }
};

TEST_F(Mixer, MonoAndStereoSoundsKeepTheirSides) {
    // A stereo sound whose sides differ comes out side by side as it is; a mono one (kept one
    // sample a frame) comes out the same on both sides.
    constexpr int frames = 1500;
    std::vector<int16_t> mono, stereo;
    for (int i = 0; i < frames; ++i) {
        mono.push_back(static_cast<int16_t>(i * 13 % 4000 - 2000));
        stereo.push_back(static_cast<int16_t>(i * 7 % 3000));
        stereo.push_back(static_cast<int16_t>(-(i * 11 % 5000)));
    }
    const std::string mono_path = write_pcm_wav("mono.wav", 1, mono);
    const std::string stereo_path = write_pcm_wav("stereo.wav", 2, stereo);
    plat::sound_ptr a = plat::load_sound(mono_path, false), b = plat::load_sound(stereo_path, false);
    std::remove(mono_path.c_str());
    std::remove(stereo_path.c_str());
    ASSERT_TRUE(a && b);

    plat::play_sound(b);
    std::vector<int16_t> out = mix(frames + 100);
    stereo.resize(out.size(), 0);
    EXPECT_EQ(out, stereo);

    plat::play_sound(a);
    out = mix(frames + 100);
    for (int f = 0; f < frames; ++f) {
        ASSERT_EQ(out[static_cast<size_t>(2 * f)], out[static_cast<size_t>(2 * f + 1)]) << f;
        ASSERT_NEAR(out[static_cast<size_t>(2 * f)], mono[static_cast<size_t>(f)], 1) << f;
    }
    for (size_t i = 2 * frames; i < out.size(); ++i) ASSERT_EQ(out[i], 0);
}

TEST_F(Mixer, StreamedMusicSoundsLikeTheWholeDecoding) {
    const char* path = TOVU_TEST_FIXTURES "/audio/tone.ogg";  // 200 ms at 11025 Hz, resampled
    plat::sound_ptr whole = plat::load_sound(path, false);
    plat::sound_ptr music = plat::load_music(path, false);
    ASSERT_TRUE(whole && music);
    EXPECT_NEAR(plat::sound_length_ms(music), plat::sound_length_ms(whole), 1);
    int frames = 44100 * 3 / 10;  // past the end of both

    plat::channel_ptr a = plat::play_sound(whole);
    std::vector<int16_t> expected = mix(frames);
    EXPECT_FALSE(plat::channel_playing(a));
    plat::channel_ptr b = plat::play_sound(music);
    ASSERT_TRUE(plat::channel_playing(b));
    std::vector<int16_t> got = mix(frames);
    EXPECT_FALSE(plat::channel_playing(b));

    // The same tone sample by sample (the two resamplers may round differently), silent after.
    int loud = 0;
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_NEAR(got[i], expected[i], 64) << "sample " << i;
        loud += std::abs(got[i]) > 1000;
    }
    EXPECT_GT(loud, 44100 / 10);
}

TEST_F(Mixer, LoopedMusicStartsOverWithoutAGapAndStopsWhenTold) {
    plat::sound_ptr music = plat::load_music(TOVU_TEST_FIXTURES "/audio/tone.ogg", true);
    ASSERT_TRUE(music);
    plat::channel_ptr ch = plat::play_sound(music);
    std::vector<int16_t> out = mix(44100);  // five times through
    EXPECT_TRUE(plat::channel_playing(ch));
    // The tone never pauses: every 10 ms of output has loud samples.
    for (int at = 0; at + 441 <= 44100; at += 441) {
        int loud = 0;
        for (int i = at * 2; i < (at + 441) * 2; ++i) loud += std::abs(out[i]) > 1000;
        EXPECT_GT(loud, 100) << "from frame " << at;
    }
    plat::stop_channel(ch);
    EXPECT_FALSE(plat::channel_playing(ch));
    for (int16_t v : mix(2048)) ASSERT_EQ(v, 0);
    // Played again, it starts from the beginning.
    plat::play_sound(music, ch);
    EXPECT_EQ(mix(2048), std::vector<int16_t>(out.begin(), out.begin() + 4096));
}

TEST_F(Mixer, AChangedVolumeIsReachedOverThePieceRatherThanAtItsStart) {
    const std::string path = write_pcm_wav("level.wav", 1, std::vector<int16_t>(8000, 10000));
    plat::sound_ptr level = plat::load_sound(path, true);
    std::remove(path.c_str());
    ASSERT_TRUE(level);
    plat::channel_ptr ch = plat::play_sound(level);
    for (int16_t v : mix(1024)) ASSERT_EQ(v, 10000);
    plat::set_channel_volume(ch, 0.5f);
    const std::vector<int16_t> fade = mix(1024);
    EXPECT_GT(fade[0], 9990);
    EXPECT_EQ(fade[2 * 1023], 5000);
    for (int f = 1; f < 1024; ++f) ASSERT_LE(fade[2 * f], fade[2 * (f - 1)]) << f;
    for (int16_t v : mix(1024)) ASSERT_EQ(v, 5000);
    // Played again, a channel starts at its volume.
    plat::play_sound(level, ch);
    for (int16_t v : mix(1024)) ASSERT_EQ(v, 5000);
}

// The SDL mixer on SDL's dummy sound device, with the game thread's once-a-frame look run at
// times of the test's own.
TEST(SoundDevice, MusicAloneTakesTheLargeBufferAndEffectsTheSmallOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::detail::audio_use_sdl();
    using std::chrono::milliseconds;
    namespace d = plat::detail;
    plat::sound_ptr music = plat::load_music(TOVU_TEST_FIXTURES "/audio/tone.ogg", true);
    const std::string path = write_wav("tovu_crowd.wav", 500);
    plat::sound_ptr crowd = plat::load_sound(path, true);
    std::remove(path.c_str());
    ASSERT_TRUE(music && crowd);
    ASSERT_EQ(d::audio_device_frames(), 8192) << "opened for the menu music";

    const auto t0 = std::chrono::steady_clock::now();
    plat::channel_ptr tune = plat::play_sound(music);
    d::audio_frame(t0);
    EXPECT_EQ(d::audio_device_frames(), 8192);
    // An effect is heard at once: the device takes the small buffer and the music plays on.
    plat::channel_ptr noise = plat::play_sound(crowd);
    EXPECT_EQ(d::audio_device_frames(), 1024);
    d::audio_frame(t0 + milliseconds(100));
    EXPECT_TRUE(plat::channel_playing(tune) && plat::channel_playing(noise));

    // The effect stops; the music alone goes back to the large buffer only where it is not heard
    // and no effect has played for a second.
    plat::stop_channel(noise);
    d::audio_frame(t0 + milliseconds(3000));
    EXPECT_EQ(d::audio_device_frames(), 1024) << "the music is heard";
    plat::set_channel_volume(tune, 0);
    d::audio_frame(t0 + milliseconds(3100));
    EXPECT_EQ(d::audio_device_frames(), 8192);
    EXPECT_TRUE(plat::channel_playing(tune));
    plat::set_channel_volume(tune, 1);
    plat::play_sound(crowd, noise);
    EXPECT_EQ(d::audio_device_frames(), 1024);
    plat::stop_channel(noise);
    plat::set_channel_volume(tune, 0);
    d::audio_frame(t0 + milliseconds(3500));
    EXPECT_EQ(d::audio_device_frames(), 1024) << "an effect played half a second ago";

    // With nothing playing the device sleeps; what wakes it chooses the buffer.
    plat::stop_channel(tune);
    d::audio_frame(t0 + milliseconds(4000));
    d::audio_frame(t0 + milliseconds(5100));
    EXPECT_EQ(d::audio_device_frames(), 0);
    plat::play_sound(crowd, noise);
    EXPECT_EQ(d::audio_device_frames(), 1024);
    plat::stop_channel(noise);
    d::audio_frame(t0 + milliseconds(6000));
    d::audio_frame(t0 + milliseconds(7100));
    plat::play_sound(music, tune);
    EXPECT_EQ(d::audio_device_frames(), 8192);
    plat::stop_channel(tune);
    plat::detail::audio_shutdown();
    unsetenv("SDL_AUDIODRIVER");
}

// After a match the menu music plays on, heard, and never falls silent: the device goes back to
// the large buffer when the next track starts with no effect playing.
TEST(SoundDevice, ATrackStartingWithoutEffectsTakesTheLargeBuffer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::detail::audio_use_sdl();
    namespace d = plat::detail;
    plat::sound_ptr music = plat::load_music(TOVU_TEST_FIXTURES "/audio/tone.ogg", false);
    const std::string path = write_wav("tovu_whistle.wav", 500);
    plat::sound_ptr whistle = plat::load_sound(path, true);
    std::remove(path.c_str());
    ASSERT_TRUE(music && whistle);

    const auto t0 = std::chrono::steady_clock::now();
    plat::channel_ptr tune = plat::play_sound(music);
    plat::channel_ptr effect = plat::play_sound(whistle);
    d::audio_frame(t0);
    ASSERT_EQ(d::audio_device_frames(), 1024);
    plat::play_sound(music, tune);  // the next track, beside the effect
    EXPECT_EQ(d::audio_device_frames(), 1024);
    plat::stop_channel(effect);
    d::audio_frame(t0 + std::chrono::milliseconds(25));
    EXPECT_EQ(d::audio_device_frames(), 1024) << "the music plays on as it was";
    plat::play_sound(music, tune);  // the next track, alone
    EXPECT_EQ(d::audio_device_frames(), 8192);
    EXPECT_TRUE(plat::channel_playing(tune));
    plat::play_sound(whistle, effect);
    EXPECT_EQ(d::audio_device_frames(), 1024);
    plat::stop_channel(tune);
    plat::stop_channel(effect);
    plat::detail::audio_shutdown();
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
