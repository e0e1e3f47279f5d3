// The match sounds, the commentary samples and the menu music, all made here: effects and music
// by the little synthesiser in sound_synth, spoken lines by espeak-ng.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "gen.h"
#include "sound_synth.h"

extern char** environ;

namespace gen {

namespace {

constexpr int sfx_rate = 22050;
constexpr int music_rate = 44100;
constexpr double two_pi = 2 * std::numbers::pi;

size_t secs(double s, int rate = sfx_rate) { return static_cast<size_t>(s * rate); }

// --- crowd voices ----------------------------------------------------------------------------
// A crowd is many people talking, shouting and singing: each one is a voice of its own, a buzz
// at the pitch of the voice shaped by the three formants of the vowel it is saying, syllable by
// syllable, with a puff of breath for the consonants. Far voices lose their highs.

struct vowel {
    double f1, f2, f3;  // formant centres, Hz
};
// a, e, i, o, u, the neutral "uh" and the open "ae".
constexpr vowel vowels[7] = {{730, 1090, 2440}, {530, 1840, 2480}, {270, 2290, 3010}, {570, 840, 2410},
                             {300, 870, 2240},  {500, 1500, 2500}, {660, 1700, 2400}};
enum vowel_set { ANY_VOWEL, OPEN_VOWELS, ROUND_VOWELS, CHANT_VOWELS };

// A two-pole resonator whose centre may move while it runs; about unit gain at its peak.
class resonator {
public:
    void tune(double f, double bandwidth) {
        const double r = std::exp(-std::numbers::pi * bandwidth / sfx_rate), w = two_pi * f / sfx_rate;
        a1_ = -2.0 * r * std::cos(w);
        a2_ = r * r;
        g_ = (1.0 - r) * std::sqrt(1.0 - 2.0 * r * std::cos(2.0 * w) + r * r);
    }
    float run(float x) {
        const double y = g_ * x - a1_ * y1_ - a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    double a1_ = 0, a2_ = 0, g_ = 0, y1_ = 0, y2_ = 0;
};

struct voice_spec {
    double f0 = 140;         // speaking pitch, Hz
    double level = 1;        // loudness
    double size = 1;         // formant scale: 1 a man, up to 1.2 for higher voices
    double distance = 0;     // 0 near .. 1 far: far voices are duller
    bool sustained = false;  // long held vowels (shouts, "ooh", singing) instead of speech
    vowel_set vowels = ANY_VOWEL;
    uint32_t seed = 1;
};

// Shapes over the whole sound, by time in seconds: pitch factor and loudness factor.
using curve = double (*)(double t, double f0);

samples voice(size_t n, const voice_spec& v, curve pitch, curve loud) {
    samples out(n, 0.0f);
    noise rnd(v.seed);
    auto uni = [&] { return 0.5 + 0.5 * rnd.next(); };  // 0..1
    noise breath(v.seed * 7 + 3);
    resonator r1, r2, r3;
    biquad tilt = biquad::lowpass(sfx_rate, 1400 + 1800 * (1.0 - v.distance), 0.6);
    biquad hiss = biquad::bandpass(sfx_rate, 3200, 1.2);
    double phase = uni(), f1 = 500, f2 = 1500, f3 = 2500;
    double syl_start = -uni() * 0.8, syl_len = 0, syl_f0 = v.f0, prev_f0 = v.f0;
    bool speaking = false;
    int left_in_phrase = 0;
    vowel target = vowels[5];
    auto pick_vowel = [&]() -> vowel {
        const int k = static_cast<int>(uni() * 6.999);
        switch (v.vowels) {
            case OPEN_VOWELS:
                return vowels[k % 2 == 0 ? 0 : (k % 3 == 0 ? 1 : 6)];
            case ROUND_VOWELS:
                return vowels[k % 3 == 0 ? 3 : 4];
            case CHANT_VOWELS:
                return vowels[k % 2 == 0 ? 3 : 1];
            default:
                return vowels[k];
        }
    };
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / sfx_rate;
        // Next syllable (or pause) when this one is over.
        if (t >= syl_start + syl_len) {
            syl_start = std::max(0.0, syl_start + syl_len);
            if (left_in_phrase <= 0 && speaking && !v.sustained) {
                speaking = false;  // a breath between two phrases
                syl_len = 0.15 + 0.6 * uni();
                left_in_phrase = 2 + static_cast<int>(uni() * 7);
            } else {
                speaking = true;
                --left_in_phrase;
                syl_len = v.sustained ? 0.5 + 1.1 * uni() : 0.11 + 0.17 * uni();
                prev_f0 = syl_f0;
                syl_f0 = v.f0 * (1.0 + (v.sustained ? 0.06 : 0.22) * (uni() - 0.5));
                target = pick_vowel();
            }
        }
        const double in = (t - syl_start) / syl_len;
        double env = 0;
        if (speaking)
            env = v.sustained ? std::min({1.0, in / 0.12, (1.0 - in) / 0.2 + 0.15})
                              : std::pow(std::sin(std::numbers::pi * in), 0.7);
        // Formants glide toward the vowel; coefficients follow every 32 samples.
        if (i % 32 == 0) {
            const double k = 0.25;
            f1 += (target.f1 * v.size - f1) * k;
            f2 += (target.f2 * v.size - f2) * k;
            f3 += (target.f3 * v.size - f3) * k;
            r1.tune(f1, 90);
            r2.tune(f2, 120);
            r3.tune(f3, 180);
        }
        const double glide = std::min(1.0, in * 4.0);
        const double f0 = (prev_f0 + (syl_f0 - prev_f0) * glide) * pitch(t, v.f0) *
                          (1.0 + 0.012 * std::sin(two_pi * 5.3 * t + v.seed));
        phase += f0 / sfx_rate;
        phase -= std::floor(phase);
        const float buzz = tilt.run(static_cast<float>(2.0 * phase - 1.0));
        const float air = hiss.run(breath.next());
        // A consonant: a short burst of breath as each spoken syllable starts.
        const double burst = (!v.sustained && speaking && in < 0.08) ? (1.0 - in / 0.08) * 0.5 : 0.0;
        const float src = static_cast<float>(buzz * env) + air * static_cast<float>(0.04 * env);
        const float shaped = r1.run(src) + 0.7f * r2.run(src) + 0.35f * r3.run(src);
        out[i] = static_cast<float>(v.level * loud(t, v.f0) * (shaped + air * burst));
    }
    return out;
}

double flat(double, double) { return 1.0; }

// A crowd of COUNT voices of every kind, at every distance, mixed, with the stadium's hum.
samples crowd_of(size_t n, int count, uint32_t seed, bool sustained, vowel_set set, curve pitch, curve loud) {
    // Voices talk for a second before the sound starts, so it opens in the middle of the murmur.
    const size_t pre = sustained ? 0 : secs(1.0);
    samples out(n + pre, 0.0f);
    noise pick(seed);
    auto uni = [&] { return 0.5 + 0.5 * pick.next(); };
    for (int k = 0; k < count; ++k) {
        voice_spec v;
        const bool high = uni() < 0.3;
        v.f0 = high ? 190 + 80 * uni() : 95 + 60 * uni();
        v.size = high ? 1.12 + 0.08 * uni() : 0.95 + 0.1 * uni();
        v.distance = uni();
        v.level = 0.35 + 0.65 * (1.0 - v.distance) * uni();
        v.sustained = sustained;
        v.vowels = set;
        v.seed = seed * 977 + static_cast<uint32_t>(k) * 131 + 1;
        mix_into(out, voice(n + pre, v, pitch, loud), 0, static_cast<float>(1.0));
    }
    out.erase(out.begin(), out.begin() + static_cast<long>(pre));
    // The whole crowd heard from the pitch: the highs soften with the distance.
    biquad lp1 = biquad::lowpass(sfx_rate, 3000, 0.7), lp2 = biquad::lowpass(sfx_rate, 3400, 0.7);
    biquad hp = biquad::highpass(sfx_rate, 120, 0.7);
    noise hum(seed + 99);
    biquad low = biquad::lowpass(sfx_rate, 180, 0.7);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    for (size_t i = 0; i < n; ++i) {
        const float x = peak > 0 ? out[i] / peak : 0.0f;
        out[i] = hp.run(lp2.run(lp1.run(x))) + 0.12f * low.run(hum.next());
    }
    return out;
}

// The murmur of a full stadium between the moments of play.
samples crowd(size_t n, uint32_t seed) { return crowd_of(n, 44, seed, false, ANY_VOWEL, flat, flat); }

// Part of the crowd keeps a chant going: three shouts and a rest every two seconds, so the rhythm
// runs on unbroken when an 8-second loop starts again.
double chant_pulses(double t, double) {
    const double in = std::fmod(t, 2.0);
    const double starts[3] = {0.0, 0.5, 1.0};
    double a = 0;
    for (double s0 : starts) {
        const double u = in - s0;
        if (u >= 0 && u < 0.38) a = std::max(a, std::sin(std::numbers::pi * std::min(1.0, u / 0.38)));
    }
    return a;
}
double chant_pitch(double t, double) { return std::fmod(t, 2.0) >= 1.0 ? 0.89 : 1.0; }

// A rising cheer: the voices climb in pitch and loudness as the ball goes in, then hold and fade.
double cheer_pitch(double t, double) {
    const double up = std::min(1.0, t / 0.7), down = std::clamp((t - 1.6) / 3.4, 0.0, 1.0);
    return 1.0 + 0.55 * up * up * (3 - 2 * up) - 0.18 * down;
}
double cheer_loud(double t, double) {
    const double up = std::min(1.0, 0.1 + t / 0.8);
    return up * up * (t < 2.0 ? 1.0 : std::exp(-(t - 2.0) / 2.6));
}
// The "ooh" of a near miss: a swell that falls in pitch as the chance is gone.
double ooh_pitch(double t, double) {
    const double k = std::clamp(t / 1.7, 0.0, 1.0);
    return 1.25 - 0.45 * k * k * (3 - 2 * k);
}
double ooh_loud(double t, double) { return std::min(1.0, t / 0.22) * std::exp(-std::max(0.0, t - 0.35) / 0.75); }

// Hands clapping: a spatter of short, bright knocks, DENSITY a second, shaped by ENVELOPE.
samples applause(size_t n, uint32_t seed, double density, curve envelope) {
    samples out(n, 0.0f);
    noise nz(seed), when(seed + 1);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / sfx_rate;
        if (0.5 + 0.5 * when.next() > density / sfx_rate) continue;
        biquad bp = biquad::bandpass(sfx_rate, 1100 + 900 * (0.5 + 0.5 * when.next()), 1.4);
        const double g = envelope(t, 0) * (0.4 + 0.6 * (0.5 + 0.5 * when.next()));
        for (size_t k = 0; k < secs(0.012) && i + k < n; ++k)
            out[i + k] += static_cast<float>(bp.run(nz.next()) * g * std::exp(-static_cast<double>(k) / secs(0.003)));
    }
    return out;
}
double clap_loud(double t, double) {
    return std::min(1.0, std::max(0.0, t - 0.4) / 0.5) * std::exp(-std::max(0.0, t - 1.5) / 2.5);
}

// A pea whistle: a bright tone trilled by the pea, with breath noise.
samples whistle(double dur, uint32_t seed) {
    size_t n = secs(dur);
    samples out(n);
    noise br(seed);
    biquad breath = biquad::bandpass(sfx_rate, 3200, 2.0);
    double ph = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / sfx_rate;
        double trill = 0.65 + 0.35 * std::sin(two_pi * 31 * t);
        double f = 2950 + 60 * std::sin(two_pi * 31 * t);
        ph += two_pi * f / sfx_rate;
        double env = std::min({1.0, t / 0.012, (dur - t) / 0.04});
        double tone = std::sin(ph) + 0.25 * std::sin(2 * ph) + 0.08 * std::sin(3 * ph);
        out[i] = static_cast<float>(env * (trill * tone * 0.8 + 0.3 * breath.run(br.next())));
    }
    return out;
}

// A thud of the ball: a falling sine with a short click of the contact.
samples thud(double f_start, double f_end, double decay, double click, uint32_t seed) {
    size_t n = secs(decay * 6);
    samples out(n);
    noise nz(seed);
    biquad hp = biquad::highpass(sfx_rate, 1800, 0.7);
    double ph = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / sfx_rate;
        double f = f_end + (f_start - f_end) * std::exp(-t / 0.03);
        ph += two_pi * f / sfx_rate;
        double body = std::sin(ph) * std::exp(-t / decay) * std::min(1.0, t / 0.002);
        double c = hp.run(nz.next()) * std::exp(-t / 0.004) * click;
        out[i] = static_cast<float>(body + c);
    }
    return out;
}

samples home_goal() {
    const size_t n = secs(5.0);
    samples out = crowd_of(n, 56, 10, true, OPEN_VOWELS, cheer_pitch, cheer_loud);
    mix_into(out, applause(n, 31, 260, clap_loud), 0, 0.5f);
    mix_into(out, crowd(n, 33), 0, 0.15f);
    for (size_t i = 0; i < n; ++i)
        out[i] *= static_cast<float>(std::min(1.0, (5.0 - static_cast<double>(i) / sfx_rate) / 0.4));
    return out;
}

samples near_miss() {
    const size_t n = secs(2.2);
    samples out = crowd_of(n, 48, 9, true, ROUND_VOWELS, ooh_pitch, ooh_loud);
    mix_into(out, crowd(n, 34), 0, 0.2f);
    for (size_t i = 0; i < n; ++i)
        out[i] *= static_cast<float>(std::min(1.0, (2.2 - static_cast<double>(i) / sfx_rate) / 0.3));
    return out;
}

// Saw wave, band-limited enough for our purposes by the filters that follow it.
double saw(double phase) { return 2.0 * (phase - std::floor(phase)) - 1.0; }

double note_hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The crowd singing a short tune, one note a beat, with hand claps on the beat.
constexpr int chant_tune[8] = {67, 67, 64, 67, 69, 67, 64, 62};
constexpr double chant_beat = 0.5;
double tune_pitch(double t, double) {
    const int k = std::clamp(static_cast<int>(t / chant_beat), 0, 7);
    return std::pow(2.0, (chant_tune[k] - 67) / 12.0);
}
double tune_loud(double t, double) {
    if (t > chant_beat * 8) return std::max(0.0, 1.0 - (t - chant_beat * 8) / 0.3);
    const double in = std::fmod(t, chant_beat);
    return std::min({1.0, in / 0.04, (chant_beat - in) / 0.08 + 0.3});
}

samples chant(uint32_t seed) {
    const size_t n = secs(chant_beat * 8 + 0.6);
    samples sung(n, 0.0f);
    noise jit(seed);
    for (int k = 0; k < 22; ++k) {
        voice_spec v;
        v.f0 = (k % 3 == 0 ? 392.0 : 196.0) * (1.0 + 0.012 * jit.next());  // in unison, a few an octave up
        v.size = k % 3 == 0 ? 1.15 : 1.0;
        v.level = 0.6 + 0.4 * (0.5 + 0.5 * jit.next());
        v.distance = 0.5 + 0.5 * jit.next();
        v.sustained = true;
        v.vowels = CHANT_VOWELS;
        v.seed = seed * 389 + static_cast<uint32_t>(k) * 17 + 5;
        mix_into(sung, voice(n, v, tune_pitch, tune_loud), 0, 1.0f);
    }
    normalise(sung, 1.0f);
    biquad lp = biquad::lowpass(sfx_rate, 3200, 0.7);
    for (float& x : sung) x = lp.run(x);
    // claps on every beat
    noise cn(seed + 7);
    for (int k = 0; k < 8; ++k) {
        biquad bp = biquad::bandpass(sfx_rate, 1400, 1.2);
        size_t at = secs(k * chant_beat);
        for (size_t i = 0; i < secs(0.06) && at + i < n; ++i) {
            double t = static_cast<double>(i) / sfx_rate;
            sung[at + i] += static_cast<float>(bp.run(cn.next()) * std::exp(-t / 0.012) * 1.2);
        }
    }
    samples bed = crowd(n, seed + 3);
    mix_into(sung, bed, 0, 0.2f);
    return sung;
}

// Brass-like stabs over the crowd as the teams come out.
samples intro(uint32_t seed) {
    size_t n = secs(3.2);
    samples out = crowd(n, seed);
    for (float& v : out) v *= 0.25f;
    const int chords[3][3] = {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}};
    const double starts[4] = {0.1, 0.7, 1.3, 1.9};
    for (int c = 0; c < 4; ++c) {
        const int* ch = chords[c < 3 ? c : 0];
        double len = c < 3 ? 0.45 : 1.2;
        size_t at = secs(starts[c]);
        biquad lp = biquad::lowpass(sfx_rate, 1800, 0.8);
        double ph[3] = {0, 0.3, 0.6};
        for (size_t i = 0; i < secs(len + 0.3); ++i) {
            double t = static_cast<double>(i) / sfx_rate;
            double env = std::min(1.0, t / 0.03) * (t < len ? 1.0 : std::exp(-(t - len) / 0.08));
            double s = 0;
            for (int k = 0; k < 3; ++k) {
                ph[k] += note_hz(ch[k] + (c == 3 ? 12 : 0)) / sfx_rate;
                s += saw(ph[k]);
            }
            if (at + i < n) out[at + i] += static_cast<float>(lp.run(static_cast<float>(s * env * 0.3)));
        }
    }
    return out;
}

// --- commentary ---------------------------------------------------------------------------

struct line {
    const char* file;
    const char* text;
    bool excited;
};

const line commentary[] = {
    {"101.ogg", "Goal! What a finish!", true},
    {"102.ogg", "It's in the back of the net!", true},
    {"103.ogg", "Goal! The keeper had no chance!", true},
    {"104.ogg", "A superb strike, and it's a goal!", true},
    {"105.ogg", "Goal! Listen to that crowd!", true},
    {"106.ogg", "What a goal! Simply brilliant!", true},
    {"201.ogg", "Oh no, it's an own goal!", true},
    {"202.ogg", "Into his own net! Disaster!", true},
    {"203.ogg", "An own goal! A cruel deflection.", false},
    {"204.ogg", "Oh dear, he's put it past his own keeper!", false},
    {"205.ogg", "Own goal! What a calamity!", true},
    {"206.ogg", "That's gone in off the defender!", false},
    {"301.ogg", "Corner kick.", false},
    {"302.ogg", "It's a corner.", false},
    {"303.ogg", "Behind for a corner.", false},
    {"304.ogg", "The referee points to the corner flag.", false},
    {"305.ogg", "Corner. A chance to put it in the box.", false},
    {"306.ogg", "Another corner here.", false},
};

// The commentators: the six lines of a kind are shared among three voices, so the lines a match
// picks from do not all sound like one man. Voice, and pitch when calm and when excited.
struct commentator {
    const char* voice;
    const char* calm_pitch;
    const char* excited_pitch;
};
constexpr commentator commentators[3] = {
    {"en-gb", "48", "62"},
    {"en-gb-scotland+m3", "22", "30"},
    {"en-us+f2", "50", "66"},
};

// Speaks a line with espeak-ng into a WAV file. The text is ours, passed as one argument with
// no shell in between.
bool speak(const line& l, const commentator& who, const std::string& wav) {
    std::vector<std::string> args = {"espeak-ng",
                                     "-v",
                                     who.voice,
                                     "-s",
                                     l.excited ? "178" : "160",
                                     "-p",
                                     l.excited ? who.excited_pitch : who.calm_pitch,
                                     "-a",
                                     "170",
                                     "-w",
                                     wav,
                                     l.text};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A touch of stadium public-address echo and a clean low end.
samples dress_voice(const samples& dry) {
    samples out(dry.size() + secs(0.3), 0.0f);
    biquad hp = biquad::highpass(sfx_rate, 130, 0.7);
    for (size_t i = 0; i < dry.size(); ++i) out[i] = hp.run(dry[i]);
    samples copy = out;
    mix_into(out, samples(copy.begin(), copy.end() - static_cast<long>(secs(0.3))), secs(0.07), 0.22f);
    mix_into(out, samples(copy.begin(), copy.end() - static_cast<long>(secs(0.3))), secs(0.13), 0.12f);
    out.resize(dry.size() + secs(0.3));
    // Gentle compression so the voice carries over the crowd.
    normalise(out, 1.0f);
    for (float& v : out) v = static_cast<float>(std::tanh(2.5 * v) / std::tanh(2.5));
    // The compression leaves a little offset: take out what stands still, then the mean.
    biquad dc = biquad::highpass(sfx_rate, 40, 0.7);
    for (float& v : out) v = dc.run(v);
    double mean = 0;
    for (float v : out) mean += v;
    mean /= static_cast<double>(std::max<size_t>(1, out.size()));
    for (float& v : out) v -= static_cast<float>(mean);
    // Trimmed to the voice: the silence before and after it goes, the echo's own tail stays
    // (down to -46 dB of the peak), with a 5 ms fade in and a 20 ms fade out.
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    const float floor_level = peak * 0.005f;
    size_t first = 0, last = out.size();
    while (first < out.size() && std::fabs(out[first]) < floor_level) ++first;
    while (last > first && std::fabs(out[last - 1]) < floor_level) --last;
    first = first > secs(0.01) ? first - secs(0.01) : 0;
    samples trimmed(out.begin() + static_cast<long>(first), out.begin() + static_cast<long>(last));
    const size_t fin = std::min(trimmed.size(), secs(0.005)), fout = std::min(trimmed.size(), secs(0.02));
    for (size_t i = 0; i < fin; ++i) trimmed[i] *= static_cast<float>(i) / static_cast<float>(fin);
    for (size_t i = 0; i < fout; ++i)
        trimmed[trimmed.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fout);
    return trimmed;
}

// --- menu music -----------------------------------------------------------------------------

struct song {
    const char* file;
    double bpm;
    int bars;
    int root;                 // midi note of the key
    std::vector<int> chords;  // chord roots in semitones from the key, one a bar, repeating
    std::vector<bool> minor;  // minor triad for each chord
    bool hats;
    uint32_t seed;
};

double env_ar(double t, double attack, double decay) {
    if (t < 0) return 0;
    return std::min(1.0, t / attack) * std::exp(-t / decay);
}

samples render_song(const song& s) {
    const double beat = 60.0 / s.bpm;
    const double len = beat * 4 * s.bars;
    // One more second is played past the last bar; the menu loops the track, so what rings on
    // after the end is laid over its start below instead of leaving a gap.
    size_t n = secs(len + 1.0, music_rate);
    samples out(n, 0.0f);
    noise nz(s.seed);
    biquad pad_lp = biquad::lowpass(music_rate, 1400, 0.7);
    biquad bass_lp = biquad::lowpass(music_rate, 500, 1.2);
    biquad hat_hp = biquad::highpass(music_rate, 7000, 0.7);
    biquad snare_bp = biquad::bandpass(music_rate, 1800, 0.8);
    double pad_ph[6] = {0, 0.1, 0.2, 0.3, 0.4, 0.5}, bass_ph = 0, lead_ph = 0, kick_ph = 0;
    // A fixed figure of chord tones for the arpeggio, an eighth note each.
    const int figure[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    const int motif[16] = {2, -1, 1, 0, 2, -1, 3, -1, 2, 1, 0, -1, 1, -1, 0, -1};
    for (size_t i = 0; i < n; ++i) {
        const double real_t = static_cast<double>(i) / music_rate;
        // Past the end no new note starts: the grid stays on the last instant of the song and
        // every envelope runs on by the time since then, so only the last notes ring out.
        const double extra = std::max(0.0, real_t - len);
        const double t = std::min(real_t, len - 1e-6);
        int bar = std::min(s.bars - 1, static_cast<int>(t / (beat * 4)));
        size_t c = static_cast<size_t>(bar) % s.chords.size();
        int root = s.root + s.chords[c];
        int third = s.minor[c] ? 3 : 4;
        int tones[4] = {root, root + third, root + 7, root + 12};
        double in_bar = t - bar * beat * 4;
        double fade_out = extra <= 0 ? 1.0 : std::max(0.0, 1.0 - extra / 1.0);

        // pad: two detuned saws per chord tone, slow swell each bar
        double pad = 0;
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < 2; ++d) {
                pad_ph[k * 2 + d] += note_hz(tones[k]) * (d ? 1.004 : 0.996) / music_rate;
                pad += saw(pad_ph[k * 2 + d]);
            }
        pad *= 0.05 * std::min(1.0, in_bar / 0.3 + 0.4) * std::exp(-extra / 0.3);

        // bass: root on every beat, octave on the off-beat
        double in_beat = std::fmod(t, beat) + extra;
        int beat_no = static_cast<int>(in_bar / beat);
        int bass_note = root - 24 + ((static_cast<int>(t / (beat / 2)) % 2) ? 12 : 0);
        bass_ph += note_hz(bass_note) / music_rate;
        double bass = saw(bass_ph) * env_ar(std::fmod(t, beat / 2) + extra, 0.005, 0.18) * 0.35;

        // arpeggio: eighth notes over the chord
        double eighth = beat / 2;
        int step = static_cast<int>(t / eighth) % 8;
        double in_eighth = std::fmod(t, eighth) + extra;
        lead_ph += note_hz(tones[figure[step]] + 12) / music_rate;
        double tri = 2.0 * std::fabs(saw(lead_ph)) - 1.0;
        double arp = tri * env_ar(in_eighth, 0.004, 0.12) * 0.14;

        // a little tune every other bar, square-ish
        double tune = 0;
        int sixteenth = static_cast<int>(in_bar / (beat / 4)) % 16;
        if (bar % 2 == 1 && motif[sixteenth] >= 0) {
            int m = tones[motif[sixteenth]] + 12;
            double ph = real_t * note_hz(m);
            double sq = (ph - std::floor(ph)) < 0.5 ? 1.0 : -1.0;
            tune = sq * env_ar(std::fmod(in_bar, beat / 4) + extra, 0.005, 0.09) * 0.06;
        }

        // drums
        double kick = 0, snare = 0, hat = 0;
        if (beat_no == 0 || beat_no == 2 || (beat_no == 3 && in_beat - extra > beat / 2)) {
            double kt = beat_no == 3 ? in_beat - beat / 2 : in_beat;
            kick_ph += (50 + 90 * std::exp(-kt / 0.03)) / music_rate;
            kick = std::sin(two_pi * kick_ph) * env_ar(kt, 0.001, 0.12) * 0.5;
        }
        float nv = nz.next();
        if (beat_no == 1 || beat_no == 3)
            snare = snare_bp.run(nv) * env_ar(in_beat, 0.001, 0.08) * 0.9;
        else
            snare_bp.run(nv);
        if (s.hats)
            hat = hat_hp.run(nv) * env_ar(std::fmod(t, eighth) + extra, 0.001, 0.03) * 0.3;
        else
            hat_hp.run(nv);

        double mix = pad_lp.run(static_cast<float>(pad)) + bass_lp.run(static_cast<float>(bass)) + arp + tune + kick +
                     snare + hat;
        out[i] = static_cast<float>(mix * fade_out);
    }
    // What rings on past the last bar is laid over the first, so the loop has no gap.
    const size_t loop = secs(len, music_rate);
    for (size_t i = loop; i < n; ++i) out[i - loop] += out[i];
    out.resize(loop);
    return out;
}

const std::vector<song> songs = {
    {"matchday.ogg", 124, 16, 60, {0, 9, 5, 7}, {false, true, false, false}, true, 11},
    {"floodlights.ogg", 100, 12, 57, {0, 8, 3, 10}, {true, false, false, false}, false, 23},
    {"extra_time.ogg", 140, 20, 62, {0, 5, 0, 10}, {true, false, true, false}, true, 37},
};

// Writes out_rel (relative to the output folder) as Ogg Vorbis, peak-normalised.
bool save(context& ctx, const std::string& rel, samples s, float peak, int rate = sfx_rate) {
    normalise(s, peak);
    if (!write_ogg(ctx.path(rel).string(), s, rate)) {
        ctx.error("cannot write " + rel);
        return false;
    }
    return true;
}

}  // namespace

// The crowd loop's length in samples; the tests check its seam.
constexpr size_t crowd_loop_samples = sfx_rate * 8;

void gen_sounds(context& ctx) {
    const std::string sfx = "sfx/";

    // The crowd bed loops for the whole match: its tail is faded over its head so the join is seamless.
    samples bed = crowd(crowd_loop_samples + secs(0.5), 4242);
    mix_into(bed, crowd_of(bed.size(), 14, 4243, true, CHANT_VOWELS, chant_pitch, chant_pulses), 0, 0.45f);
    save(ctx, sfx + "crowd.ogg", make_seamless(bed, crowd_loop_samples, secs(0.5)), 0.35f);
    save(ctx, sfx + "intro.ogg", intro(77), 0.7f);
    save(ctx, sfx + "bounce.ogg", thud(150, 85, 0.05, 0.25, 5), 0.55f);
    save(ctx, sfx + "kick.ogg", thud(210, 70, 0.04, 0.7, 6), 0.8f);
    save(ctx, sfx + "whistle.ogg", whistle(0.55, 8), 0.7f);
    save(ctx, sfx + "missgoal.ogg", near_miss(), 0.7f);
    save(ctx, sfx + "homegoal.ogg", home_goal(), 0.85f);
    save(ctx, sfx + "chant.ogg", chant(12), 0.6f);
    {
        // Three blasts for the end of the game over a crowd that rises with them.
        samples end = crowd(secs(3.0), 13);
        for (float& v : end) v *= 0.12f;
        mix_into(end, whistle(0.4, 14), secs(0.05), 1.0f);
        mix_into(end, whistle(0.4, 15), secs(0.6), 1.0f);
        mix_into(end, whistle(1.1, 16), secs(1.15), 1.0f);
        save(ctx, sfx + "endgame.ogg", end, 0.75f);
    }

    const std::string tmp_wav = ctx.path("sfx/commentary/.speak.wav").string();
    for (size_t k = 0; k < std::size(commentary); ++k) {
        const line& l = commentary[k];
        samples voice;
        int rate = 0;
        if (!speak(l, commentators[k % 3], tmp_wav) || !read_wav(tmp_wav, voice, rate) || rate != sfx_rate ||
            voice.empty()) {
            ctx.error(std::string("cannot speak commentary line ") + l.file + " with espeak-ng");
            continue;
        }
        save(ctx, std::string("sfx/commentary/") + l.file, dress_voice(voice), 0.8f);
    }
    std::remove(tmp_wav.c_str());

    for (const song& s : songs) save(ctx, std::string("music/") + s.file, render_song(s), 0.8f, music_rate);
}

}  // namespace gen
