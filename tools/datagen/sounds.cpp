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

// Smooth random control signal (slow wandering between 0 and 1) built from filtered noise.
class wander {
public:
    wander(uint32_t seed, double rate, double speed_hz) : n_(seed), f_(biquad::lowpass(rate, speed_hz, 0.7)) {}
    float next() { return std::clamp(0.5f + 6.0f * f_.run(n_.next()), 0.0f, 1.0f); }

private:
    noise n_;
    biquad f_;
};

// Crowd babble: noise shaped by a few vowel-like formant bands, each swelling on its own, over a
// low rumble. brightness moves the formants up for excited crowds.
samples crowd(size_t n, uint32_t seed, float brightness = 1.0f) {
    samples out(n, 0.0f);
    const double formants[] = {380, 650, 1000, 1500, 2300, 3100};
    for (int k = 0; k < 6; ++k) {
        noise src(seed * 31 + k * 7 + 1);
        biquad band = biquad::bandpass(sfx_rate, formants[k] * brightness, 1.8);
        wander amp(seed * 17 + k * 3 + 5, sfx_rate, 1.5 + k * 0.4);
        for (size_t i = 0; i < n; ++i) out[i] += band.run(src.next()) * (0.4f + 0.6f * amp.next());
    }
    noise rum(seed + 99);
    biquad low = biquad::lowpass(sfx_rate, 220, 0.7);
    for (size_t i = 0; i < n; ++i) out[i] += 0.8f * low.run(rum.next());
    return out;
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

// A crowd reaction: babble with a vowel of its own (two formants) following an envelope.
samples reaction(double dur, double f1, double f2, double attack, double release, uint32_t seed) {
    size_t n = secs(dur);
    samples bed = crowd(n, seed, 1.15f);
    noise a(seed + 1), b(seed + 2);
    biquad fa = biquad::bandpass(sfx_rate, f1, 3.0), fb = biquad::bandpass(sfx_rate, f2, 3.0);
    samples out(n);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / sfx_rate;
        double env = t < attack ? t / attack : std::exp(-(t - attack) / release);
        double fade = std::min(1.0, (dur - t) / 0.3);
        double vowel = 3.0 * fa.run(a.next()) + 2.0 * fb.run(b.next());
        out[i] = static_cast<float>(fade * (0.5 * bed[i] * (0.4 + env) + vowel * env));
    }
    return out;
}

// Saw wave, band-limited enough for our purposes by the filters that follow it.
double saw(double phase) { return 2.0 * (phase - std::floor(phase)) - 1.0; }

double note_hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The crowd singing a short tune with hand claps on the beat.
samples chant(uint32_t seed) {
    const int tune[] = {67, 67, 64, 67, 69, 67, 64, 62};  // eight beats
    const double beat = 0.5;
    size_t n = secs(beat * 8 + 0.6);
    samples voices(n, 0.0f);
    noise jit(seed);
    for (int v = 0; v < 20; ++v) {
        double detune = 1.0 + 0.012 * jit.next();
        double delay = 0.03 * (jit.next() + 1.0);
        int octave = (v % 3 == 0) ? -12 : 0;
        double ph = jit.next();
        for (size_t i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / sfx_rate - delay;
            if (t < 0) continue;
            int k = std::min(7, static_cast<int>(t / beat));
            double in_note = t - k * beat;
            double env = std::min({1.0, in_note / 0.04, (beat - in_note) / 0.08 + 0.3});
            if (t > beat * 8) env = std::max(0.0, 1.0 - (t - beat * 8) / 0.3);
            ph += note_hz(tune[k] + octave) * detune / sfx_rate;
            voices[i] += static_cast<float>(saw(ph) * env * 0.1);
        }
    }
    // "ah" vowel formants
    samples sung(n, 0.0f);
    biquad f1 = biquad::bandpass(sfx_rate, 750, 2.5), f2 = biquad::bandpass(sfx_rate, 1200, 3.0),
           f3 = biquad::bandpass(sfx_rate, 2600, 4.0);
    for (size_t i = 0; i < n; ++i) sung[i] = f1.run(voices[i]) * 1.5f + f2.run(voices[i]) + 0.5f * f3.run(voices[i]);
    // claps on every beat
    noise cn(seed + 7);
    for (int k = 0; k < 8; ++k) {
        biquad bp = biquad::bandpass(sfx_rate, 1400, 1.2);
        size_t at = secs(k * beat);
        for (size_t i = 0; i < secs(0.06) && at + i < n; ++i) {
            double t = static_cast<double>(i) / sfx_rate;
            sung[at + i] += static_cast<float>(bp.run(cn.next()) * std::exp(-t / 0.012) * 1.5);
        }
    }
    samples bed = crowd(n, seed + 3);
    mix_into(sung, bed, 0, 0.15f);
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

// Speaks a line with espeak-ng into a WAV file. The text is ours, passed as one argument with
// no shell in between.
bool speak(const line& l, const std::string& wav) {
    std::vector<std::string> args = {"espeak-ng", "-v", "en-gb",          "-s", l.excited ? "178" : "160",
                                     "-p",        l.excited ? "62" : "48", "-a", "170",
                                     "-w",        wav,                     l.text};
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
    return out;
}

// --- menu music -----------------------------------------------------------------------------

struct song {
    const char* file;
    double bpm;
    int bars;
    int root;                  // midi note of the key
    std::vector<int> chords;   // chord roots in semitones from the key, one a bar, repeating
    std::vector<bool> minor;   // minor triad for each chord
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
        double t = static_cast<double>(i) / music_rate;
        if (t >= len) {
            // let the last chord ring out
        }
        int bar = std::min(s.bars - 1, static_cast<int>(t / (beat * 4)));
        size_t c = static_cast<size_t>(bar) % s.chords.size();
        int root = s.root + s.chords[c];
        int third = s.minor[c] ? 3 : 4;
        int tones[4] = {root, root + third, root + 7, root + 12};
        double in_bar = t - bar * beat * 4;
        double fade_out = t < len ? 1.0 : std::max(0.0, 1.0 - (t - len) / 1.0);
        double fade_in = std::min(1.0, t / 0.5);

        // pad: two detuned saws per chord tone, slow swell each bar
        double pad = 0;
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < 2; ++d) {
                pad_ph[k * 2 + d] += note_hz(tones[k]) * (d ? 1.004 : 0.996) / music_rate;
                pad += saw(pad_ph[k * 2 + d]);
            }
        pad *= 0.05 * std::min(1.0, in_bar / 0.3 + 0.4);

        // bass: root on every beat, octave on the off-beat
        double in_beat = std::fmod(t, beat);
        int beat_no = static_cast<int>(in_bar / beat);
        int bass_note = root - 24 + ((static_cast<int>(t / (beat / 2)) % 2) ? 12 : 0);
        bass_ph += note_hz(bass_note) / music_rate;
        double bass = saw(bass_ph) * env_ar(std::fmod(t, beat / 2), 0.005, 0.18) * 0.35;

        // arpeggio: eighth notes over the chord
        double eighth = beat / 2;
        int step = static_cast<int>(t / eighth) % 8;
        double in_eighth = std::fmod(t, eighth);
        lead_ph += note_hz(tones[figure[step]] + 12) / music_rate;
        double tri = 2.0 * std::fabs(saw(lead_ph)) - 1.0;
        double arp = tri * env_ar(in_eighth, 0.004, 0.12) * 0.14;

        // a little tune every other bar, square-ish
        double tune = 0;
        int sixteenth = static_cast<int>(in_bar / (beat / 4)) % 16;
        if (bar % 2 == 1 && motif[sixteenth] >= 0) {
            int m = tones[motif[sixteenth]] + 12;
            double ph = t * note_hz(m);
            double sq = (ph - std::floor(ph)) < 0.5 ? 1.0 : -1.0;
            tune = sq * env_ar(std::fmod(in_bar, beat / 4), 0.005, 0.09) * 0.06;
        }

        // drums
        double kick = 0, snare = 0, hat = 0;
        if (beat_no == 0 || beat_no == 2 || (beat_no == 3 && in_beat > beat / 2)) {
            double kt = beat_no == 3 ? in_beat - beat / 2 : in_beat;
            kick_ph += (50 + 90 * std::exp(-kt / 0.03)) / music_rate;
            kick = std::sin(two_pi * kick_ph) * env_ar(kt, 0.001, 0.12) * 0.5;
        }
        float nv = nz.next();
        if (beat_no == 1 || beat_no == 3) snare = snare_bp.run(nv) * env_ar(in_beat, 0.001, 0.08) * 0.9;
        else snare_bp.run(nv);
        if (s.hats) hat = hat_hp.run(nv) * env_ar(std::fmod(t, eighth), 0.001, 0.03) * 0.3;
        else hat_hp.run(nv);

        double mix = pad_lp.run(static_cast<float>(pad)) + bass_lp.run(static_cast<float>(bass)) + arp + tune +
                     kick + snare + hat;
        out[i] = static_cast<float>(mix * fade_in * fade_out);
    }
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
    save(ctx, sfx + "crowd.ogg", make_seamless(bed, crowd_loop_samples, secs(0.5)), 0.35f);
    save(ctx, sfx + "intro.ogg", intro(77), 0.7f);
    save(ctx, sfx + "bounce.ogg", thud(150, 85, 0.05, 0.25, 5), 0.55f);
    save(ctx, sfx + "kick.ogg", thud(210, 70, 0.04, 0.7, 6), 0.8f);
    save(ctx, sfx + "whistle.ogg", whistle(0.55, 8), 0.7f);
    save(ctx, sfx + "missgoal.ogg", reaction(2.2, 320, 800, 0.35, 0.6, 9), 0.7f);
    save(ctx, sfx + "homegoal.ogg", reaction(5.0, 700, 1700, 0.25, 2.2, 10), 0.85f);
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
    for (const line& l : commentary) {
        samples voice;
        int rate = 0;
        if (!speak(l, tmp_wav) || !read_wav(tmp_wav, voice, rate) || rate != sfx_rate || voice.empty()) {
            ctx.error(std::string("cannot speak commentary line ") + l.file + " with espeak-ng");
            continue;
        }
        save(ctx, std::string("sfx/commentary/") + l.file, dress_voice(voice), 0.8f);
    }
    std::remove(tmp_wav.c_str());

    for (const song& s : songs) save(ctx, std::string("music/") + s.file, render_song(s), 0.8f, music_rate);
}

}  // namespace gen
