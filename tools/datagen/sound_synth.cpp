// Filters, mixing helpers and the Ogg Vorbis writer of the sound generator.
#include "sound_synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace gen {


// Coefficients are passed raw and the constructor divides them all by a0. For example, with freq =
// rate/4 and q = 1: w = π/2, c = 0, al = 0.5, so b = 1/3, 2/3, 1/3, a1 = 0 and a2 = 1/3, which
// gives a gain of exactly 1 at DC.
biquad biquad::lowpass(double rate, double freq, double q) {
    double w = 2 * std::numbers::pi * freq / rate, c = std::cos(w), al = std::sin(w) / (2 * q);
    return biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
}

// The numerator taps sum to zero, (1+c)/2 − (1+c) + (1+c)/2, so a constant input decays to
// silence.
biquad biquad::highpass(double rate, double freq, double q) {
    double w = 2 * std::numbers::pi * freq / rate, c = std::cos(w), al = std::sin(w) / (2 * q);
    return biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
}

// With b1 zero and b2 = −b0 the gain at DC is zero, and at freq the gain peaks at about 1,
// whatever q is.
biquad biquad::bandpass(double rate, double freq, double q) {
    double w = 2 * std::numbers::pi * freq / rate, c = std::cos(w), al = std::sin(w) / (2 * q);
    return biquad(al, 0, -al, 1 + al, -2 * c, 1 - al);
}

// This is direct form I: two past inputs and two past outputs persist between calls, so each
// signal stream needs its own instance. The sum is done in double and narrowed to float only on
// return.
float biquad::run(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void normalise(samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // A buffer that is empty or all silent is left as it is, which avoids dividing by zero.
    if (m <= 0) return;
    float k = peak / m;
    for (float& v : s) v *= k;
}

void mix_into(samples& dst, const samples& src, size_t offset, float gain) {
    // The buffer grows with zeros when src runs past its end. For example, dst of 10 with offset 8
    // and src of 5 becomes 13 long.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

// Reads s[n + i], so s needs at least n + fade samples and fade must not exceed n. Out[0] is s[n],
// so the wrap from out[n-1] (= s[n-1]) continues the original signal. With fade 0 this is a plain
// copy of the first n samples.
samples make_seamless(const samples& s, size_t n, size_t fade) {
    samples out(s.begin(), s.begin() + static_cast<long>(n));
    for (size_t i = 0; i < fade; ++i) {
        float w = static_cast<float>(i) / static_cast<float>(fade);
        out[i] = s[i] * w + s[n + i] * (1.0f - w);
    }
    return out;
}

bool write_ogg(const std::string& path, const samples& s, int rate, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // On this failure only vi has been initialised, so it alone is cleared.
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "tovu_datagen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x70766476);  // fixed serial: same bytes on every run

    // Output goes to a temporary file that is renamed over path only when everything succeeded, so
    // a failed run leaves any earlier file untouched.
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = f != nullptr;
    // If fopen failed, pages are dropped but encoding still runs so every libvorbis state is
    // cleared the same way; ok is already false.
    auto put_page = [&](const ogg_page& og) {
        if (!f) return;
        if (std::fwrite(og.header, 1, og.header_len, f) != static_cast<size_t>(og.header_len)) ok = false;
        if (std::fwrite(og.body, 1, og.body_len, f) != static_cast<size_t>(og.body_len)) ok = false;
    };

    ogg_packet hdr, hdr_comm, hdr_code;
    vorbis_analysis_headerout(&vd, &vc, &hdr, &hdr_comm, &hdr_code);
    ogg_stream_packetin(&os, &hdr);
    ogg_stream_packetin(&os, &hdr_comm);
    ogg_stream_packetin(&os, &hdr_code);
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) put_page(og);

    const size_t chunk = 1024;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // Once pos reaches the end, n becomes 0 and wrote(0) tells the encoder input is over. It
        // then emits the remaining blocks and marks the last page end-of-stream.
        size_t n = std::min(chunk, s.size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            // Only channel 0 is filled, matching the mono setup; out-of-range samples are clipped.
            for (size_t i = 0; i < n; ++i) buf[0][i] = std::clamp(s[pos + i], -1.0f, 1.0f);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og)) {
                    put_page(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        // If no page came out of pageout after the end of input, the rest is flushed so the loop
        // still ends.
        if (n == 0 && !eos) {
            // Everything is analysed; flush what the stream still holds.
            while (ogg_stream_flush(&os, &og)) put_page(og);
            eos = true;
        }
    }

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose can fail while writing buffered data, which counts as a write failure.
    if (f && std::fclose(f) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

bool read_wav(const std::string& path, samples& out, int& rate) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> b;
    uint8_t buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
    std::fclose(f);
    // Little-endian reads; u32 joins two u16 halves.
    auto u16 = [&](size_t p) { return static_cast<uint32_t>(b[p] | (b[p + 1] << 8)); };
    auto u32 = [&](size_t p) { return u16(p) | (u16(p + 2) << 16); };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    // These defaults apply if no "fmt " chunk precedes "data". Rate is left unchanged in that
    // case.
    int channels = 1, bits = 16;
    size_t p = 12;
    while (p + 8 <= b.size()) {
        uint32_t len = u32(p + 4);
        size_t body = p + 8;
        if (std::memcmp(b.data() + p, "fmt ", 4) == 0 && body + 16 <= b.size()) {
            channels = static_cast<int>(u16(body + 2));
            rate = static_cast<int>(u32(body + 4));
            bits = static_cast<int>(u16(body + 14));
        } else if (std::memcmp(b.data() + p, "data", 4) == 0) {
            if (bits != 16 || channels < 1) return false;
            // espeak-ng writes 0x7FFFFFFF as the length when it streams; take what is there.
            size_t end = std::min(b.size(), body + static_cast<size_t>(std::min<uint32_t>(len, 0x7FFFFFF0u)));
            out.clear();
            // The step is one whole frame, 2 × channels bytes, and only the first 16-bit sample of
            // each frame is kept. Dividing by 32768 maps −32768..32767 onto −1..just under 1.
            for (size_t q = body; q + 2 * channels <= end; q += 2 * channels)
                out.push_back(static_cast<int16_t>(u16(q)) / 32768.0f);
            return true;
        }
        // Chunks are padded to an even length, so a 5-byte chunk is followed by its next header at
        // body + 6.
        p = body + len + (len & 1);
    }
    // With no "data" chunk the result is false and out is left untouched.
    return false;
}

}  // namespace gen
