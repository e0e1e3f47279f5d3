// The generated match sounds, commentary and menu music: complete, decodable, a crowd that
// sounds like voices and loops without a click, commentary without dead air, music that loops.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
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

// Share of the signal's energy above FREQ Hz (a fourth-order high-pass of the usual kind).
double share_above(const std::vector<float>& x, double freq, double rate) {
    auto highpass = [&](const std::vector<float>& in) {
        const double w = 2 * std::numbers::pi * freq / rate, c = std::cos(w), al = std::sin(w) / (2 * 0.7071);
        const double b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2, a0 = 1 + al, a1 = -2 * c, a2 = 1 - al;
        std::vector<float> out(in.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            const double y = (b0 * in[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
            x2 = x1, x1 = in[i], y2 = y1, y1 = y;
            out[i] = float(y);
        }
        return out;
    };
    const std::vector<float> high = highpass(highpass(x));
    double all = 0, above = 0;
    for (size_t i = 0; i < x.size(); ++i) all += double(x[i]) * x[i], above += double(high[i]) * high[i];
    return all > 0 ? above / all : 0;
}

// Loudness in dB of each quarter second.
std::vector<double> quarter_levels(const std::vector<float>& x, double rate) {
    std::vector<double> out;
    const size_t win = size_t(rate / 4);
    for (size_t i = 0; i + win <= x.size(); i += win) {
        double e = 0;
        for (size_t k = i; k < i + win; ++k) e += double(x[k]) * x[k];
        out.push_back(10 * std::log10(e / double(win) + 1e-12));
    }
    return out;
}

// The voice's pitch in Hz over the frames loud enough to be voiced (median of an autocorrelation
// estimate, 70 to 400 Hz).
double median_pitch(const std::vector<float>& x, double rate) {
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    std::vector<double> f0;
    const size_t win = size_t(rate * 0.04);
    for (size_t i = 0; i + win <= x.size(); i += win) {
        double e = 0;
        for (size_t k = i; k < i + win; ++k) e += double(x[k]) * x[k];
        if (std::sqrt(e / double(win)) < 0.1 * peak) continue;
        size_t best = 0;
        double best_c = -1e30;
        for (size_t lag = size_t(rate / 400); lag <= size_t(rate / 70); ++lag) {
            double c = 0;
            for (size_t k = i; k + lag < i + win; ++k) c += double(x[k]) * x[k + lag];
            if (c > best_c) best_c = c, best = lag;
        }
        f0.push_back(rate / double(best));
    }
    if (f0.empty()) return 0;
    std::nth_element(f0.begin(), f0.begin() + long(f0.size() / 2), f0.end());
    return f0[f0.size() / 2];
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

// A crowd is people: voices whose energy lies below the highs (no hiss of plain noise), and the
// reactions move like voices do: the cheer of a home goal swells up, the "ooh" of a near miss is a
// dark, rounded vowel that dies away.
TEST(Sounds, CrowdSoundsAreVoicesThatCheerAndSigh) {
    for (const char* f : {"crowd", "chant", "homegoal", "missgoal"}) {
        std::vector<float> pcm = decode(data_dir + "/sfx/" + f + ".ogg");
        ASSERT_GT(pcm.size(), 22050u) << f;
        EXPECT_LT(share_above(pcm, 5000, 22050), 0.02) << f;
    }
    const std::vector<double> cheer = quarter_levels(decode(data_dir + "/sfx/homegoal.ogg"), 22050);
    ASSERT_GE(cheer.size(), 8u);
    const double loudest = *std::max_element(cheer.begin(), cheer.begin() + 6);
    EXPECT_GE(loudest - cheer[0], 10.0) << "the cheer rises";
    EXPECT_GE(loudest - cheer.back(), 6.0) << "and fades";

    const std::vector<float> ooh = decode(data_dir + "/sfx/missgoal.ogg");
    EXPECT_LT(share_above(ooh, 1500, 22050), 0.2) << "a rounded vowel";
    const std::vector<double> sigh = quarter_levels(ooh, 22050);
    ASSERT_GE(sigh.size(), 6u);
    EXPECT_GE(*std::max_element(sigh.begin(), sigh.begin() + 3) - sigh.back(), 8.0) << "that dies away";
}

// Every commentary line starts and ends with the voice, has no offset, and the six lines of each
// kind are not all spoken by one voice.
TEST(Sounds, CommentaryIsTrimmedCenteredAndSpokenByMoreThanOneVoice) {
    for (int group : {1, 2, 3}) {
        double low = 1e9, high = 0;
        for (int i = 1; i <= 6; ++i) {
            const std::string f = "sfx/commentary/" + std::to_string(group * 100 + i) + ".ogg";
            std::vector<float> pcm = decode(data_dir + "/" + f);
            ASSERT_GT(pcm.size(), 1000u) << f;
            float peak = 0;
            double mean = 0;
            for (float v : pcm) peak = std::max(peak, std::fabs(v)), mean += v;
            mean /= double(pcm.size());
            EXPECT_LT(std::fabs(mean), 0.0005) << f;
            size_t last = pcm.size();
            while (last > 0 && std::fabs(pcm[last - 1]) < 0.01f * peak) --last;
            EXPECT_LT(double(pcm.size() - last) / 22050, 0.1) << f << ": silence at the end";
            size_t first = 0;
            while (first < pcm.size() && std::fabs(pcm[first]) < 0.01f * peak) ++first;
            EXPECT_LT(double(first) / 22050, 0.1) << f << ": silence at the start";
            const double f0 = median_pitch(pcm, 22050);
            low = std::min(low, f0), high = std::max(high, f0);
        }
        EXPECT_GE(high / low, 1.5) << "group " << group << ": one voice for every line";
    }
}

// The menu plays a track round and round: it runs at full strength to its last second and its
// last sample runs on into its first.
TEST(Sounds, MenuMusicLoopsWithoutAGapOrAClick) {
    for (const std::string& name : plat::read_dir(data_dir + "/music")) {
        if (name.size() < 4 || name.substr(name.size() - 4) != ".ogg") continue;
        std::vector<float> pcm = decode(data_dir + "/music/" + name);
        ASSERT_GT(pcm.size(), 44100u * 2) << name;
        double all = 0, tail = 0, steps = 0;
        for (size_t i = 0; i < pcm.size(); ++i) all += double(pcm[i]) * pcm[i];
        for (size_t i = pcm.size() - 44100; i < pcm.size(); ++i) tail += double(pcm[i]) * pcm[i];
        for (size_t i = 1; i < pcm.size(); ++i) steps += double(pcm[i] - pcm[i - 1]) * (pcm[i] - pcm[i - 1]);
        EXPECT_GE(std::sqrt(tail / 44100), 0.7 * std::sqrt(all / double(pcm.size()))) << name << ": a fading tail";
        EXPECT_LE(std::fabs(pcm.front() - pcm.back()), 4 * std::sqrt(steps / double(pcm.size() - 1))) << name;
    }
}
