// Small synthesiser toolkit for the game's sound effects and menu music: deterministic noise,
// filters, envelopes, and Ogg Vorbis encoding of the result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

using samples = std::vector<float>;  // mono, -1..1

// Deterministic white noise source; the same seed gives the same samples on every machine.
class noise {
public:
    explicit noise(uint32_t seed) : s_(seed ? seed : 1) {}
    float next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(s_) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t s_;
};

// Second-order filter section (the usual "cookbook" forms).
class biquad {
public:
    static biquad lowpass(double rate, double freq, double q);
    static biquad highpass(double rate, double freq, double q);
    static biquad bandpass(double rate, double freq, double q);
    float run(float x);

private:
    biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Scales so the loudest sample reaches peak.
void normalise(samples& s, float peak);
// Mixes src into dst starting at sample offset, growing dst when needed.
void mix_into(samples& dst, const samples& src, size_t offset, float gain = 1.0f);
// Makes a loop of exactly n samples from n + fade samples: the tail is faded over the head, so
// the last sample runs on into the first without a step.
samples make_seamless(const samples& s, size_t n, size_t fade);

// Encodes mono samples as Ogg Vorbis; the stream serial is fixed so output is repeatable.
// Returns false when the file could not be written.
bool write_ogg(const std::string& path, const samples& s, int rate, float quality = 0.4f);

// Reads a 16-bit PCM WAV file (mono, or the first channel of stereo); rate set from the header.
bool read_wav(const std::string& path, samples& out, int& rate);

}  // namespace gen
