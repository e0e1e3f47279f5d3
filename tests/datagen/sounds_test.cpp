// The generated match sounds, commentary and menu music: complete, decodable, and a crowd bed
// that loops without a click.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"

namespace {

const std::string data_dir = TOVU_BUILD_DIR;

// Decodes an Ogg Vorbis file to mono floats; empty when it cannot be read.
std::vector<float> decode(const std::string& path) {
    std::vector<float> out;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return out;
    int channels = ov_info(&vf, -1)->channels;
    for (;;) {
        float** pcm;
        int section;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0) break;
        for (long i = 0; i < n; ++i) out.push_back(pcm[0][i]);
    }
    (void)channels;
    ov_clear(&vf);
    return out;
}

std::vector<std::string> every_sound_file() {
    std::vector<std::string> files;
    for (const char* s : {"intro", "crowd", "bounce", "kick", "whistle", "missgoal", "homegoal", "chant", "endgame"})
        files.push_back("sfx/" + std::string(s) + ".ogg");
    for (int group : {1, 2, 3})
        for (int i = 1; i <= 6; ++i) files.push_back("sfx/commentary/" + std::to_string(group * 100 + i) + ".ogg");
    return files;
}

}  // namespace

TEST(Sounds, EveryMatchSoundAndCommentaryLineDecodesWithoutClipping) {
    for (const std::string& f : every_sound_file()) {
        std::vector<float> pcm = decode(data_dir + "/" + f);
        ASSERT_GT(pcm.size(), 1000u) << f;
        float peak = 0;
        for (float v : pcm) peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, 1.0f) << f;
        EXPECT_GT(peak, 0.1f) << f;  // not silent
    }
}

TEST(Sounds, EveryFileLoadsThroughTheGamesLoader) {
    for (const std::string& f : every_sound_file()) {
        EXPECT_TRUE(plat::load_sound(data_dir + "/" + f, f == "sfx/crowd.ogg")) << f;
    }
}

TEST(Sounds, MenuMusicHasSeveralTracksOfReasonableLength) {
    int tracks = 0;
    for (const std::string& name : plat::read_dir(data_dir + "/music")) {
        if (name.size() < 4 || name.substr(name.size() - 4) != ".ogg") continue;
        ++tracks;
        std::vector<float> pcm = decode(data_dir + "/music/" + name);
        double seconds = static_cast<double>(pcm.size()) / 44100.0;
        EXPECT_GE(seconds, 20.0) << name;
        EXPECT_LE(seconds, 60.0) << name;
    }
    EXPECT_GE(tracks, 2);
}

TEST(Sounds, CrowdLoopJoinsWithoutAClick) {
    std::vector<float> pcm = decode(data_dir + "/sfx/crowd.ogg");
    ASSERT_GT(pcm.size(), 22050u);
    // The step from the last sample back to the first must look like any other step of the bed:
    // within four times the typical (root mean square) step.
    double sum = 0;
    for (size_t i = 1; i < pcm.size(); ++i) sum += double(pcm[i] - pcm[i - 1]) * (pcm[i] - pcm[i - 1]);
    double typical = std::sqrt(sum / double(pcm.size() - 1));
    double seam = std::fabs(pcm.front() - pcm.back());
    EXPECT_LE(seam, 4 * typical);
}
