// The menu music player on the silent headless mixer, and the guarded sound loader.
#include "core/t_menu_music.h"

#include <algorithm>

#include "core/lib_sound.h"
#include "core_test_util.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "platform/timing.h"

namespace {

namespace hl = plat::headless;

// A mono 16-bit PCM WAV of ms milliseconds at 8000 Hz.
std::string wav(int ms) {
    // At 8000 Hz there are 8 sample frames per millisecond, so wav(500) holds 4000 frames of 2
    // bytes each, mono.
    int frames = 8 * ms;
    std::string b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<char>(v & 255));
        b.push_back(static_cast<char>(v >> 8));
    };
    b += "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data header make 36, plus the samples; wav(1000) gives 36 + 16000.
    u32(36 + frames * 2);
    b += "WAVEfmt ";
    // The fmt chunk is 16 bytes: format 1 (PCM), one channel, 8000 Hz, byte rate 16000 (8000 × 2),
    // block align 2 and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    b += "data";
    u32(frames * 2);
    // A square wave with a period of 16 samples: eight at +3000, then eight at -3000, stored as
    // 16-bit two's complement.
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(i % 16 < 8 ? 3000 : -3000));
    return b;
}

class MenuMusic : public core_test::in_temp_dir {
protected:
    void SetUp() override {
        in_temp_dir::SetUp();
        plat::init_headless();
    }
    void TearDown() override {
        plat::shutdown();
        in_temp_dir::TearDown();
    }
    // Three tracks of 1, 2 and 3 seconds.
    void three_tracks() {
        put("music/b.ogg", wav(2000));  // a WAV under an .ogg name: the signature decides
        put("music/A.WAV", wav(1000));
        put("music/d.wav", wav(3000));
        // Neither the .mp3 file nor the folder named e.ogg shows up in the list that init builds.
        put("music/c.mp3", "not music");
        std::filesystem::create_directories("music/e.ogg");
    }
    // Paths of the sounds started so far.
    static std::vector<std::string> plays() {
        std::vector<std::string> r;
        for (const auto& e : hl::audio_log())
            if (e.what == hl::audio_event::PLAY) r.push_back(e.sound_path);
        return r;
    }
    // One menu frame after ms of virtual time.
    static void frame_after(t_menu_music& m, int ms) {
        // The virtual clock moves before the update, so update sees ms more of playback as already
        // gone.
        hl::advance_ms(ms);
        m.update();
    }
};

// Only .wav and .ogg files are listed, in character-code order, so "A.WAV" sorts before "b.ogg".
// Modes run from -2 up to one less than the track count, so three tracks give -2 to 2. Before
// init, the maximum is -1.
TEST_F(MenuMusic, ListsMusicFilesOnlySortedByCode) {
    three_tracks();
    t_menu_music m;
    EXPECT_EQ(m.get_mode_max(), -1);
    m.init(u"music");
    EXPECT_EQ(m.filelist, (std::vector<std::u16string>{u"A.WAV", u"b.ogg", u"d.wav"}));
    EXPECT_EQ(m.get_mode_min(), -2);
    EXPECT_EQ(m.get_mode_max(), 2);
    EXPECT_EQ(m.disabled, 0);
    EXPECT_EQ(m.get_current_track_name(), u"");  // nothing played yet
    EXPECT_TRUE(plays().empty());
}

// Mode -2 plays the list in order. A.WAV lasts 1000 ms, so it is still track 0 after 999 ms and
// moves to track 1 one millisecond later. The next 2000 and 3000 ms finish b and d, and the list
// wraps back to A.
TEST_F(MenuMusic, InOrderModePlaysEachTrackOnceThenStartsAgain) {
    three_tracks();
    t_menu_music m;
    m.init(u"music");
    m.set_mode(-2);
    EXPECT_EQ(m.get_current_track_name(), u"A.WAV");
    frame_after(m, 999);
    EXPECT_EQ(m.current_track, 0);
    frame_after(m, 1);
    EXPECT_EQ(m.current_track, 1);
    frame_after(m, 2000);
    frame_after(m, 3000);
    EXPECT_EQ(m.get_current_track_name(), u"A.WAV");
    EXPECT_EQ(plays(), (std::vector<std::string>{"music/A.WAV", "music/b.ogg", "music/d.wav", "music/A.WAV"}));
}

// With one track, even mode 7, which is past the end of the list, gives that track. Twenty frames
// of 500 ms each never start it a second time.
TEST_F(MenuMusic, ASingleTrackLoopsInEveryMode) {
    put("music/only.wav", wav(500));
    for (int mode : {-2, -1, 0, 7}) {
        hl::clear_audio_log();
        t_menu_music m;
        m.init(u"music");
        m.set_mode(mode);
        for (int i = 0; i < 20; ++i) frame_after(m, 500);
        EXPECT_EQ(plays().size(), 1u) << mode;  // never restarted: the channel loops
        EXPECT_EQ(m.get_current_track_name(), u"only.wav");
    }
}

TEST_F(MenuMusic, ModeBeyondTheListPlaysTheLastTrackLooped) {
    three_tracks();
    t_menu_music m;
    m.init(u"music");
    // Mode 5 is above the maximum of 2, and the last track plays looped.
    m.set_mode(5);
    EXPECT_EQ(m.get_current_track_name(), u"d.wav");
    frame_after(m, 60000);
    EXPECT_EQ(plays(), std::vector<std::string>{"music/d.wav"});
}

// Shuffle seeds the generator from the clock and makes one draw of rnd_int(1, 1). It then makes
// six swaps of two indices from 0 to 2, starting from the file list. The expected list below
// repeats exactly those draws.
TEST_F(MenuMusic, ShuffleReseedsFromTheClockAndKeepsItsOrder) {
    three_tracks();
    t_menu_music m;
    m.init(u"music");
    hl::advance_ms(1234);
    int32_t seed = plat::millisecs();
    m.set_mode(-1);
    // The same draws, made again from the same seed.
    plat::rnd_seed(seed);
    plat::rnd_int(1, 1);
    std::vector<std::u16string> expect = m.filelist;
    for (int k = 0; k < 6; ++k) {
        int i = plat::rnd_int(0, 2);
        int j = plat::rnd_int(0, 2);
        std::swap(expect[i], expect[j]);
    }
    EXPECT_EQ(m.playlist, expect);
    EXPECT_TRUE(std::is_permutation(m.playlist.begin(), m.playlist.end(), m.filelist.begin()));
    for (int i = 0; i < 4; ++i) frame_after(m, 3000);
    EXPECT_EQ(m.playlist, expect);  // the order holds until set_mode is called again
}

// With no .wav or .ogg files, init prints a warning and sets disabled. The later set_mode, update
// and set_volume calls then leave the audio log empty.
TEST_F(MenuMusic, FolderWithoutTracksWarnsAndStaysOff) {
    put("music/readme.txt", "x");
    t_menu_music m;
    ::testing::internal::CaptureStdout();
    m.init(u"music");
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Warning: no .wav or .ogg files found in music\n");
    EXPECT_EQ(m.disabled, 1);
    EXPECT_EQ(m.get_mode_max(), -1);
    m.set_mode(-2);
    m.update();
    m.set_volume(0.5f);
    EXPECT_EQ(m.get_current_track_name(), u"");
    EXPECT_TRUE(hl::audio_log().empty());  // not even the channel was touched

    // A missing folder is no failure either.
    t_menu_music gone;
    ::testing::internal::CaptureStdout();
    gone.init(u"nowhere");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Warning: no .wav or .ogg files found in nowhere\n");
    EXPECT_EQ(gone.disabled, 1);
}

// When the channel never starts, set_mode(-2) turns the music off. The later set_mode(0) adds no
// play, so the one play logged is the first attempt.
TEST_F(MenuMusic, BackEndThatNeverPlaysTurnsTheMusicOff) {
    three_tracks();
    hl::set_channels_never_play(true);
    t_menu_music m;
    m.init(u"music");
    m.set_mode(-2);
    EXPECT_EQ(m.disabled, 1);
    EXPECT_EQ(m.get_current_track_name(), u"");
    m.set_mode(0);
    EXPECT_EQ(plays().size(), 1u);
}

TEST_F(MenuMusic, VolumeGoesToTheChannelClamped) {
    three_tracks();
    t_menu_music m;
    m.init(u"music");
    m.set_mode(-2);
    // A negative volume reaches the channel as 0.
    m.set_volume(-0.02f);
    ASSERT_EQ(hl::audio_log().back().what, hl::audio_event::VOLUME);
    EXPECT_EQ(hl::audio_log().back().volume, 0.0f);
}

using LoadSoundDeathTest = MenuMusic;

// load_sound accepts both narrow and UTF-16 names. Each failing case ends the program with code
// 255 and a message naming the folder or path. A name that climbs out with ".." is reported as not
// found, even though it leads back to an existing file.
TEST_F(LoadSoundDeathTest, GuardsNameWhatIsMissing) {
    put("sfx/kick.wav", wav(100));
    put("sfx/bad.wav", "RIFF and then nothing");
    put("plain", "x");
    std::filesystem::create_directories("sfx/sub");
    EXPECT_TRUE(load_sound("sfx", "kick.wav", 0));
    EXPECT_TRUE(load_sound(u"sfx", u"kick.wav", 1));
    struct {
        const char* folder;
        const char* file;
        const char* message;
    } cases[] = {
        {"nowhere", "kick.wav", "Folder not found: nowhere"},
        {"plain", "kick.wav", "Error: plain is a file and not a folder"},
        {"sfx", "none.wav", "File not found: sfx/none.wav"},
        {"sfx", "sub", "File not found: sfx/sub"},
        {"sfx", "../sfx/kick.wav", "File not found: sfx/../sfx/kick.wav"},
        {"sfx", "bad.wav", "Error while loading: sfx/bad.wav"},
    };
    for (const auto& c : cases)
        EXPECT_EXIT(load_sound(c.folder, c.file, 0), ::testing::ExitedWithCode(255), c.message) << c.file;
}

}  // namespace
