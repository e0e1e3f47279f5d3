// The settings file: layout, versions, short files and damaged values.
#include "core/t_settings.h"

#include "core_test_util.h"
#include "platform/failing_saves.h"

using core_test::le32;

namespace {

// Fixture with no members of its own; the tests below reach the settings file through the get and
// put helpers it inherits.
class Settings : public core_test::in_temp_dir {};

// The 28 integers of a settings file: version, 15 options, two key sets.
std::string settings_bytes(int32_t version, std::initializer_list<int32_t> options,
                           std::initializer_list<int32_t> keys) {
    // Each part is packed by le32, so 1 + 15 + 12 integers make the 112-byte file. No count is
    // checked, which lets the short-file test build a 60-byte file from 14 options and no keys.
    return le32({version}) + le32(options) + le32(keys);
}

// Two sets of six codes in file order. In the tests below, the first set's key_up is 81 and its
// button_2 is 77; the second set's key_up is 73, key_right 76, button_1 17 and button_2 16.
const std::initializer_list<int32_t> some_keys = {81, 65, 79, 80, 32, 77, 73, 75, 74, 76, 17, 16};

}  // namespace

TEST_F(Settings, DefaultsAreWrittenByteForByte) {
    t_settings s;
    s.write(77);
    // 112 bytes, 28 integers of 4 bytes each, compared whole so that any change in field order or
    // width fails.
    const unsigned char expected[112] = {
        0x4d, 0, 0, 0, 2,    0, 0, 0, 0,    0, 0, 0, 0,    0, 0, 0, 1,    0,    0,    0,    2,    0, 0, 0,
        5,    0, 0, 0, 1,    0, 0, 0, 4,    0, 0, 0, 1,    0, 0, 0, 0xfe, 0xff, 0xff, 0xff, 0x28, 0, 0, 0,
        1,    0, 0, 0, 1,    0, 0, 0, 0,    0, 0, 0, 0,    0, 0, 0, 0x26, 0,    0,    0,    0x28, 0, 0, 0,
        0x25, 0, 0, 0, 0x27, 0, 0, 0, 0xbc, 0, 0, 0, 0xbe, 0, 0, 0, 0x57, 0,    0,    0,    0x5a, 0, 0, 0,
        0x41, 0, 0, 0, 0x53, 0, 0, 0, 0x43, 0, 0, 0, 0x56, 0, 0, 0};
    EXPECT_EQ(get(settings_file_name), std::string(reinterpret_cast<const char*>(expected), 112));
}

TEST_F(Settings, MissingFileOrOtherVersionLeavesTheDefaults) {
    const t_settings d;
    t_settings s;
    s.read(77);
    EXPECT_EQ(get(settings_file_name), "");  // reading never creates the file
    EXPECT_EQ(s.gr_mode, d.gr_mode);
    // Versions one below and one above 77 are both rejected, so none of the stored 7, 100 or key
    // codes may appear in the fresh object.
    for (int32_t version : {76, 78}) {
        put(settings_file_name, settings_bytes(version, {7, 1, 3, 2, 3, 3, 0, 10, 0, 1, 100, 0, 0, 1, 1}, some_keys));
        t_settings v;
        v.read(77);
        EXPECT_EQ(v.gr_mode, 2) << version;
        EXPECT_EQ(v.length, 0) << version;
        EXPECT_EQ(v.music_vol, 40) << version;
        EXPECT_EQ(v.key[1].button_2, 86) << version;
    }
}

TEST_F(Settings, CurrentFileSetsEveryStoredValueAndIgnoresItsTail) {
    // Bytes after the 112 are never read. A music_mode of -1 is kept as stored here, while -3 in
    // the range test falls back.
    put(settings_file_name,
        settings_bytes(77, {7, 1, 3, 2, 3, 3, 0, 10, 0, -1, 100, 0, 0, 1, 1}, some_keys) + "tail bytes");
    t_settings s;
    // Changed before the read so that the last check can tell an untouched field from one the read
    // reset.
    s.crowd_chants = 0;
    s.read(77);
    EXPECT_EQ(s.gr_mode, 7);
    EXPECT_EQ(s.full_screen, 1);
    EXPECT_EQ(s.length, 3);
    EXPECT_EQ(s.weather_max, 2);
    EXPECT_EQ(s.substitutions, 3);
    EXPECT_EQ(s.bench_size, 3);
    EXPECT_EQ(s.use_flags, 0);
    EXPECT_EQ(s.sound_vol, 10);
    EXPECT_EQ(s.commentary, 0);
    EXPECT_EQ(s.music_mode, -1);
    EXPECT_EQ(s.music_vol, 100);
    EXPECT_EQ(s.auto_replay, 0);
    EXPECT_EQ(s.mouse_enabled, 0);
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(s.audio_driver, 1);
    EXPECT_EQ(s.key[0].key_up, 81);
    EXPECT_EQ(s.key[0].button_2, 77);
    EXPECT_EQ(s.key[1].key_up, 73);
    EXPECT_EQ(s.key[1].key_right, 76);
    EXPECT_EQ(s.key[1].button_1, 17);
    EXPECT_EQ(s.key[1].button_2, 16);
    EXPECT_EQ(s.crowd_chants, 0);  // not in the file: untouched by a read
}

TEST_F(Settings, WriteThenReadGivesTheSameValues) {
    t_settings s;
    s.gr_mode = 5;
    s.bench_size = 3;
    s.substitutions = 3;
    s.music_mode = 4;
    s.key[1].key_left = 100;
    s.crowd_chants = 0;
    s.weather_effect = 1;
    s.write(77);
    // The size stays 112 whatever the values, since crowd_chants and weather_effect have no place
    // in the file.
    EXPECT_EQ(get(settings_file_name).size(), 112u);
    t_settings r;
    r.read(77);
    EXPECT_EQ(r.gr_mode, 5);
    EXPECT_EQ(r.bench_size, 3);
    EXPECT_EQ(r.substitutions, 3);
    EXPECT_EQ(r.music_mode, 4);
    EXPECT_EQ(r.key[1].key_left, 100);
    EXPECT_EQ(r.crowd_chants, 1);    // a match's toggle is forgotten at the next start
    EXPECT_EQ(r.weather_effect, 4);  // never stored
}

TEST_F(Settings, ShortCurrentFileStopsTheProgram) {
    // 60 bytes: version and 14 options; reading audio_driver runs past the end.
    put(settings_file_name, settings_bytes(77, {1, 0, 1, 1, 2, 5, 1, 4, 1, -2, 40, 1, 1, 0}, {}));
    t_settings s;
    // EXPECT_EXIT runs the read in a child process, which must exit with code 255 and print the
    // message. This process's s is not changed, so it is reused for the second case.
    EXPECT_EXIT(s.read(77), ::testing::ExitedWithCode(255), "Error reading from stream");
    // Two bytes cannot hold even the 4-byte version, so this read fails before any option is
    // reached.
    put(settings_file_name, std::string("\x4d\x00", 2));
    EXPECT_EXIT(s.read(77), ::testing::ExitedWithCode(255), "Error reading from stream");
}

TEST_F(Settings, OutOfRangeValuesFallBackToTheirDefaults) {
    // Every option out of range, language and audio back end left for start-up to judge.
    put(settings_file_name, settings_bytes(77, {8, 2, -1, 3, 6, 9, -1, 11, 7, -3, 101, 2, -5, 9, 12},
                                           {0, 256, -1, 39, 188, 1000, 87, 90, 65, 83, 67, 86}));
    // In the first key set, key_up 0 becomes 38, key_down 256 becomes 40, key_left -1 becomes 37
    // and button_2 1000 becomes 190; key_right 39 and button_1 188 are not checked.
    t_settings s;
    s.read(77);
    const t_settings d;
    EXPECT_EQ(s.gr_mode, d.gr_mode);
    EXPECT_EQ(s.full_screen, d.full_screen);
    EXPECT_EQ(s.length, d.length);
    EXPECT_EQ(s.weather_max, d.weather_max);
    EXPECT_EQ(s.substitutions, d.substitutions);
    EXPECT_EQ(s.bench_size, d.bench_size);
    EXPECT_EQ(s.use_flags, d.use_flags);
    EXPECT_EQ(s.sound_vol, d.sound_vol);
    EXPECT_EQ(s.commentary, d.commentary);
    EXPECT_EQ(s.music_mode, d.music_mode);
    EXPECT_EQ(s.music_vol, d.music_vol);
    EXPECT_EQ(s.auto_replay, d.auto_replay);
    EXPECT_EQ(s.mouse_enabled, d.mouse_enabled);
    EXPECT_EQ(s.language, 9);
    EXPECT_EQ(s.audio_driver, 12);
    EXPECT_EQ(s.key[0].key_up, 38);
    EXPECT_EQ(s.key[0].key_down, 40);
    EXPECT_EQ(s.key[0].key_left, 37);
    EXPECT_EQ(s.key[0].button_2, 190);

    // Substitutions above a valid but smaller bench.
    put(settings_file_name, settings_bytes(77, {2, 0, 0, 1, 5, 3, 1, 4, 1, 7, 40, 1, 1, 0, 0}, some_keys));
    // bench_size 3 is valid and kept, but substitutions 5 exceeds it and reads back as 2, not as
    // the bench size.
    t_settings b;
    b.read(77);
    EXPECT_EQ(b.bench_size, 3);
    EXPECT_EQ(b.substitutions, 2);
    EXPECT_EQ(b.music_mode, 7);  // a track number: the music player caps it
}

TEST_F(Settings, UnwritableFileIsPassedOverAndKeepsTheOldOne) {
    t_settings s;
    s.write(77);
    const std::string before = get(settings_file_name);
    // The disk is full: the write fails, the old file stays whole.
    s.gr_mode = 6;
    {
        // Writes fail while this object lives; the braces end its scope before the file is
        // compared.
        full_disk full;
        s.write(77);
    }
    EXPECT_EQ(get(settings_file_name), before);
    EXPECT_EQ(s.gr_mode, 6);  // the options still work for the run
}
