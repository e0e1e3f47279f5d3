// The pixel loops of the software renderer, used only by video.cpp: one row of image pixels
// or of one colour onto one row of the frame buffer in each blending mode. See video.cpp for
// the pixel rules. Where the machine has SSE2 the loops take four pixels at a time with the
// same integer arithmetic as the one-pixel code (x / 255 for x < 65536 is (x * 0x8081) >> 23),
// so both give identical pixels.
#pragma once

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#define TOVU_SSE2 1
#endif
// On x86-64 the busiest loops have a second form taking eight pixels at a time with AVX2, built
// beside the rest and chosen when the processor has it; the arithmetic stays the same.
#if TOVU_SSE2 && defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TOVU_AVX2 1
#define TOVU_WIDE __attribute__((target("avx2")))
#endif

#include "platform/video.h"

namespace plat::detail {

// What the pixel loops need, derived from the drawing state when a drawing call starts.
struct pixel_ctx {
    uint32_t tr, tg, tb;
    int mask_threshold;    // smallest source alpha that MASK draws (256: none)
    const uint8_t* alpha;  // effective alpha (0..255) of each source alpha
    const uint8_t* mod;    // three tables of 256: each channel value times its tint
};

inline uint32_t div255(uint32_t v) { return (v + 127) / 255; }

inline uint32_t modulate(uint32_t p, const pixel_ctx& c) {
    return uint32_t(c.mod[(p >> 16) & 255]) << 16 | uint32_t(c.mod[256 + ((p >> 8) & 255)]) << 8 |
           c.mod[512 + (p & 255)];
}

inline uint32_t mix(uint32_t m, uint32_t d, uint32_t a) {
    const uint32_t na = 255 - a;
    const uint32_t r = div255(((m >> 16) & 255) * a + ((d >> 16) & 255) * na);
    const uint32_t g = div255(((m >> 8) & 255) * a + ((d >> 8) & 255) * na);
    const uint32_t b = div255((m & 255) * a + (d & 255) * na);
    return 0xFF000000u | r << 16 | g << 8 | b;
}

inline uint32_t add(uint32_t m, uint32_t d, uint32_t a) {
    const uint32_t r = std::min<uint32_t>(255, ((d >> 16) & 255) + div255(((m >> 16) & 255) * a));
    const uint32_t g = std::min<uint32_t>(255, ((d >> 8) & 255) + div255(((m >> 8) & 255) * a));
    const uint32_t b = std::min<uint32_t>(255, (d & 255) + div255((m & 255) * a));
    return 0xFF000000u | r << 16 | g << 8 | b;
}

inline uint32_t multiply(uint32_t m, uint32_t d) {
    const uint32_t r = div255(((m >> 16) & 255) * ((d >> 16) & 255));
    const uint32_t g = div255(((m >> 8) & 255) * ((d >> 8) & 255));
    const uint32_t b = div255((m & 255) * (d & 255));
    return 0xFF000000u | r << 16 | g << 8 | b;
}

#if TOVU_SSE2
// The lanes of four pixels as 16-bit values, low two pixels and high two.
inline __m128i lo16(__m128i p) { return _mm_unpacklo_epi8(p, _mm_setzero_si128()); }
inline __m128i hi16(__m128i p) { return _mm_unpackhi_epi8(p, _mm_setzero_si128()); }

// (x + 127) / 255 in every 16-bit lane, x < 65409.
inline __m128i div255_16(__m128i x) {
    const __m128i rounded = _mm_add_epi16(x, _mm_set1_epi16(127));
    return _mm_srli_epi16(_mm_mulhi_epu16(rounded, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// The tint in the lanes of two pixels (blue, green, red, then 0 for alpha).
inline __m128i tint16(const pixel_ctx& c) {
    const auto t = [](uint32_t v) { return static_cast<short>(v); };
    return _mm_set_epi16(0, t(c.tr), t(c.tg), t(c.tb), 0, t(c.tr), t(c.tg), t(c.tb));
}

// Four pixels' colours times the tint; alpha comes out 0.
inline __m128i modulate4(__m128i p, __m128i tint) {
    return _mm_packus_epi16(div255_16(_mm_mullo_epi16(lo16(p), tint)), div255_16(_mm_mullo_epi16(hi16(p), tint)));
}

// m * a + d * (255 - a) / 255 per channel, with a per pixel in the 32-bit lanes of av.
inline __m128i mix4(__m128i m, __m128i d, __m128i av) {
    const __m128i a2 = _mm_or_si128(av, _mm_slli_epi32(av, 16));  // a in both halves of each pixel
    const __m128i a_lo = _mm_unpacklo_epi32(a2, a2), a_hi = _mm_unpackhi_epi32(a2, a2);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i lo =
        div255_16(_mm_add_epi16(_mm_mullo_epi16(lo16(m), a_lo), _mm_mullo_epi16(lo16(d), _mm_sub_epi16(full, a_lo))));
    const __m128i hi =
        div255_16(_mm_add_epi16(_mm_mullo_epi16(hi16(m), a_hi), _mm_mullo_epi16(hi16(d), _mm_sub_epi16(full, a_hi))));
    return _mm_packus_epi16(lo, hi);
}

// min(255, d + m * a / 255) per channel.
inline __m128i add4(__m128i m, __m128i d, __m128i av) {
    const __m128i a2 = _mm_or_si128(av, _mm_slli_epi32(av, 16));
    const __m128i a_lo = _mm_unpacklo_epi32(a2, a2), a_hi = _mm_unpackhi_epi32(a2, a2);
    const __m128i lo = _mm_add_epi16(lo16(d), div255_16(_mm_mullo_epi16(lo16(m), a_lo)));
    const __m128i hi = _mm_add_epi16(hi16(d), div255_16(_mm_mullo_epi16(hi16(m), a_hi)));
    return _mm_packus_epi16(lo, hi);  // saturates at 255
}

// m * d / 255 per channel.
inline __m128i multiply4(__m128i m, __m128i d) {
    return _mm_packus_epi16(div255_16(_mm_mullo_epi16(lo16(m), lo16(d))), div255_16(_mm_mullo_epi16(hi16(m), hi16(d))));
}

inline __m128i load4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store4(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// The effective alpha of four pixels through the opacity table, in 32-bit lanes.
inline __m128i alpha4(const uint32_t* s, const pixel_ctx& c) {
    return _mm_set_epi32(c.alpha[s[3] >> 24], c.alpha[s[2] >> 24], c.alpha[s[1] >> 24], c.alpha[s[0] >> 24]);
}
#endif

// One row of image pixels onto one row of the frame buffer: four at a time, then the rest one
// by one. MASK skips groups with nothing to draw and writes fully drawn groups straight.
template <int Mode, bool Tinted>
void blit_span(uint32_t* d, const uint32_t* s, int n, const pixel_ctx& c) {
    int i = 0;
#if TOVU_SSE2
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i tint = tint16(c);
    const auto colour = [&](__m128i p) { return Tinted ? modulate4(p, tint) : p; };
    if constexpr (Mode == BLEND_MASK) {
        const __m128i below = _mm_set1_epi32(c.mask_threshold - 1);
        for (; i + 4 <= n; i += 4) {
            const __m128i p = load4(s + i);
            const __m128i keep = _mm_cmpgt_epi32(_mm_srli_epi32(p, 24), below);
            const int bits = _mm_movemask_ps(_mm_castsi128_ps(keep));
            if (bits == 0) continue;
            __m128i m = _mm_or_si128(colour(p), opaque);
            if (bits != 15) m = _mm_or_si128(_mm_and_si128(keep, m), _mm_andnot_si128(keep, load4(d + i)));
            store4(d + i, m);
        }
    } else if constexpr (Mode == BLEND_SOLID) {
        for (; i + 4 <= n; i += 4) store4(d + i, _mm_or_si128(colour(load4(s + i)), opaque));
    } else if constexpr (Mode == BLEND_ALPHA || Mode == BLEND_LIGHT) {
        const __m128i none = _mm_setzero_si128(), full = _mm_set1_epi32(255);
        for (; i + 4 <= n; i += 4) {
            // Source alpha 0 has effective alpha 0 at every opacity: clear groups (most of a
            // raindrop's or a shadow's cell) are passed over before the table is read.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(load4(s + i), 24), none)) == 0xFFFF) continue;
            const __m128i av = alpha4(s + i, c);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(av, none)) == 0xFFFF) continue;
            const __m128i m = colour(load4(s + i));
            if (Mode == BLEND_ALPHA && _mm_movemask_epi8(_mm_cmpeq_epi32(av, full)) == 0xFFFF) {
                store4(d + i, _mm_or_si128(m, opaque));
                continue;
            }
            const __m128i dst = load4(d + i);
            store4(d + i, _mm_or_si128(Mode == BLEND_ALPHA ? mix4(m, dst, av) : add4(m, dst, av), opaque));
        }
    } else {
        for (; i + 4 <= n; i += 4) store4(d + i, _mm_or_si128(multiply4(colour(load4(s + i)), load4(d + i)), opaque));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t p = s[i];
        const uint32_t m = Tinted ? modulate(p, c) : (p & 0xFFFFFFu);
        if constexpr (Mode == BLEND_MASK) {
            if (int(p >> 24) >= c.mask_threshold) d[i] = 0xFF000000u | m;
        } else if constexpr (Mode == BLEND_SOLID) {
            d[i] = 0xFF000000u | m;
        } else if constexpr (Mode == BLEND_ALPHA) {
            const uint32_t a = c.alpha[p >> 24];
            if (a == 255)
                d[i] = 0xFF000000u | m;
            else if (a != 0)
                d[i] = mix(m, d[i], a);
        } else if constexpr (Mode == BLEND_LIGHT) {
            const uint32_t a = c.alpha[p >> 24];
            if (a != 0) d[i] = add(m, d[i], a);
        } else {
            d[i] = multiply(m, d[i]);
        }
    }
}

// One row of an opaque picture (every source alpha 255): the effective alpha is the same for
// every pixel, so MASK draws like SOLID and ALPHA mixes at one alpha, with no look-ups per pixel.
// The same arithmetic as blit_span, so the same pixels. Not for a MASK that draws nothing.
template <int Mode, bool Tinted>
void blit_opaque_span(uint32_t* d, const uint32_t* s, int n, const pixel_ctx& c) {
    const uint32_t a = c.alpha[255];
    int i = 0;
#if TOVU_SSE2
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i tint = tint16(c);
    const auto colour = [&](__m128i p) { return Tinted ? modulate4(p, tint) : p; };
    if constexpr (Mode == BLEND_MASK || Mode == BLEND_SOLID) {
        for (; i + 4 <= n; i += 4) store4(d + i, _mm_or_si128(colour(load4(s + i)), opaque));
    } else if constexpr (Mode == BLEND_ALPHA) {
        const __m128i a16 = _mm_set1_epi16(static_cast<short>(a)), na16 = _mm_set1_epi16(static_cast<short>(255 - a));
        for (; i + 4 <= n; i += 4) {
            const __m128i m = colour(load4(s + i)), dst = load4(d + i);
            const __m128i lo =
                div255_16(_mm_add_epi16(_mm_mullo_epi16(lo16(m), a16), _mm_mullo_epi16(lo16(dst), na16)));
            const __m128i hi =
                div255_16(_mm_add_epi16(_mm_mullo_epi16(hi16(m), a16), _mm_mullo_epi16(hi16(dst), na16)));
            store4(d + i, _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
        }
    }
#endif
    for (; i < n; ++i) {
        const uint32_t p = s[i];
        const uint32_t m = Tinted ? modulate(p, c) : (p & 0xFFFFFFu);
        if constexpr (Mode == BLEND_MASK || Mode == BLEND_SOLID)
            d[i] = 0xFF000000u | m;
        else
            d[i] = mix(m, d[i], a);
    }
}

#if TOVU_AVX2
// Whether the eight-pixel loops are used: when the processor runs them. Tests turn them off to
// compare with the four-pixel loops.
inline bool wide_spans_available() {
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
}
inline bool& wide_spans() {
    static bool on = wide_spans_available();
    return on;
}

// The four-pixel helpers above, eight pixels at a time (each half of a register as one of them).
TOVU_WIDE inline __m256i lo16w(__m256i p) { return _mm256_unpacklo_epi8(p, _mm256_setzero_si256()); }
TOVU_WIDE inline __m256i hi16w(__m256i p) { return _mm256_unpackhi_epi8(p, _mm256_setzero_si256()); }
TOVU_WIDE inline __m256i div255_16w(__m256i x) {
    const __m256i rounded = _mm256_add_epi16(x, _mm256_set1_epi16(127));
    return _mm256_srli_epi16(_mm256_mulhi_epu16(rounded, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}
TOVU_WIDE inline __m256i modulate8(__m256i p, __m256i tint) {
    return _mm256_packus_epi16(div255_16w(_mm256_mullo_epi16(lo16w(p), tint)),
                               div255_16w(_mm256_mullo_epi16(hi16w(p), tint)));
}
// m * a + d * (255 - a) / 255 per channel; a per pixel in av's 32-bit lanes, or in every
// 16-bit lane of a_lo and a_hi already.
TOVU_WIDE inline __m256i mix8(__m256i m, __m256i d, __m256i a_lo, __m256i a_hi) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i lo = div255_16w(_mm256_add_epi16(_mm256_mullo_epi16(lo16w(m), a_lo),
                                                   _mm256_mullo_epi16(lo16w(d), _mm256_sub_epi16(full, a_lo))));
    const __m256i hi = div255_16w(_mm256_add_epi16(_mm256_mullo_epi16(hi16w(m), a_hi),
                                                   _mm256_mullo_epi16(hi16w(d), _mm256_sub_epi16(full, a_hi))));
    return _mm256_packus_epi16(lo, hi);
}
TOVU_WIDE inline __m256i mix8(__m256i m, __m256i d, __m256i av) {
    const __m256i a2 = _mm256_or_si256(av, _mm256_slli_epi32(av, 16));
    return mix8(m, d, _mm256_unpacklo_epi32(a2, a2), _mm256_unpackhi_epi32(a2, a2));
}
TOVU_WIDE inline __m256i load8(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
TOVU_WIDE inline void store8(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// blit_span for MASK and ALPHA, eight pixels at a time; the rest goes to blit_span.
template <int Mode, bool Tinted>
TOVU_WIDE void blit_span_wide(uint32_t* d, const uint32_t* s, int n, const pixel_ctx& c) {
    static_assert(Mode == BLEND_MASK || Mode == BLEND_ALPHA);
    int i = 0;
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i tint = _mm256_broadcastsi128_si256(tint16(c));
    if constexpr (Mode == BLEND_MASK) {
        const __m256i below = _mm256_set1_epi32(c.mask_threshold - 1);
        for (; i + 8 <= n; i += 8) {
            const __m256i p = load8(s + i);
            const __m256i keep = _mm256_cmpgt_epi32(_mm256_srli_epi32(p, 24), below);
            const int bits = _mm256_movemask_ps(_mm256_castsi256_ps(keep));
            if (bits == 0) continue;
            __m256i m = _mm256_or_si256(Tinted ? modulate8(p, tint) : p, opaque);
            if (bits != 255) m = _mm256_blendv_epi8(load8(d + i), m, keep);
            store8(d + i, m);
        }
    } else {
        const __m256i full = _mm256_set1_epi32(255);
        for (; i + 8 <= n; i += 8) {
            const __m256i p = load8(s + i);
            if (_mm256_testz_si256(p, opaque)) continue;  // source alpha 0 throughout
            const uint32_t* q = s + i;
            const __m256i av =
                _mm256_set_epi32(c.alpha[q[7] >> 24], c.alpha[q[6] >> 24], c.alpha[q[5] >> 24], c.alpha[q[4] >> 24],
                                 c.alpha[q[3] >> 24], c.alpha[q[2] >> 24], c.alpha[q[1] >> 24], c.alpha[q[0] >> 24]);
            if (_mm256_testz_si256(av, av)) continue;
            const __m256i m = Tinted ? modulate8(p, tint) : p;
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(av, full)) == -1) {
                store8(d + i, _mm256_or_si256(m, opaque));
                continue;
            }
            store8(d + i, _mm256_or_si256(mix8(m, load8(d + i), av), opaque));
        }
    }
    blit_span<Mode, Tinted>(d + i, s + i, n - i, c);
}

// blit_opaque_span eight pixels at a time; the rest goes to blit_opaque_span.
template <int Mode, bool Tinted>
TOVU_WIDE void blit_opaque_span_wide(uint32_t* d, const uint32_t* s, int n, const pixel_ctx& c) {
    int i = 0;
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i tint = _mm256_broadcastsi128_si256(tint16(c));
    if constexpr (Mode == BLEND_MASK || Mode == BLEND_SOLID) {
        for (; i + 8 <= n; i += 8) {
            const __m256i p = load8(s + i);
            store8(d + i, _mm256_or_si256(Tinted ? modulate8(p, tint) : p, opaque));
        }
    } else {
        const __m256i a16 = _mm256_set1_epi16(static_cast<short>(c.alpha[255]));
        for (; i + 8 <= n; i += 8) {
            const __m256i p = load8(s + i);
            const __m256i m = Tinted ? modulate8(p, tint) : p;
            store8(d + i, _mm256_or_si256(mix8(m, load8(d + i), a16, a16), opaque));
        }
    }
    blit_opaque_span<Mode, Tinted>(d + i, s + i, n - i, c);
}
#endif

// One row of a picture blended at one alpha a whose tinted colours times a are worked out
// already (pre: blue, green, red and 0 of each pixel): dst = (pre + dst * (255 - a)) / 255 per
// channel, which is mix() of the same pixel.
#if TOVU_AVX2
TOVU_WIDE inline int blend_premultiplied_wide(uint32_t* d, const uint16_t* pre, int n, uint32_t na) {
    int i = 0;
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i na16 = _mm256_set1_epi16(static_cast<short>(na));
    for (; i + 8 <= n; i += 8) {
        // Pixels 0-3 and 4-7; the halves of the row as lo16w and hi16w lay them out.
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pre + 4 * i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pre + 4 * i + 16));
        const __m256i dst = load8(d + i);
        const __m256i lo =
            div255_16w(_mm256_add_epi16(_mm256_permute2x128_si256(a, b, 0x20), _mm256_mullo_epi16(lo16w(dst), na16)));
        const __m256i hi =
            div255_16w(_mm256_add_epi16(_mm256_permute2x128_si256(a, b, 0x31), _mm256_mullo_epi16(hi16w(dst), na16)));
        store8(d + i, _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
    }
    return i;
}
#endif

inline void blend_premultiplied(uint32_t* d, const uint16_t* pre, int n, uint32_t na) {
    int i = 0;
#if TOVU_AVX2
    if (wide_spans()) i = blend_premultiplied_wide(d, pre, n, na);
#endif
#if TOVU_SSE2
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i na16 = _mm_set1_epi16(static_cast<short>(na));
    for (; i + 4 <= n; i += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pre + 4 * i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pre + 4 * i + 8));
        const __m128i dst = load4(d + i);
        const __m128i lo = div255_16(_mm_add_epi16(a, _mm_mullo_epi16(lo16(dst), na16)));
        const __m128i hi = div255_16(_mm_add_epi16(b, _mm_mullo_epi16(hi16(dst), na16)));
        store4(d + i, _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; i < n; ++i) {
        const uint16_t* q = pre + 4 * i;
        const uint32_t v = d[i];
        d[i] = 0xFF000000u | div255(q[2] + ((v >> 16) & 255) * na) << 16 | div255(q[1] + ((v >> 8) & 255) * na) << 8 |
               div255(q[0] + (v & 255) * na);
    }
}

using span_fn = void (*)(uint32_t*, const uint32_t*, int, const pixel_ctx&);

inline span_fn pick_span(int mode, bool tint) {
#if TOVU_AVX2
    if (wide_spans()) {
        if (mode == BLEND_ALPHA) return tint ? blit_span_wide<BLEND_ALPHA, true> : blit_span_wide<BLEND_ALPHA, false>;
        if (mode == BLEND_MASK) return tint ? blit_span_wide<BLEND_MASK, true> : blit_span_wide<BLEND_MASK, false>;
    }
#endif
    switch (mode) {
        case BLEND_SOLID:
            return tint ? blit_span<BLEND_SOLID, true> : blit_span<BLEND_SOLID, false>;
        case BLEND_ALPHA:
            return tint ? blit_span<BLEND_ALPHA, true> : blit_span<BLEND_ALPHA, false>;
        case BLEND_LIGHT:
            return tint ? blit_span<BLEND_LIGHT, true> : blit_span<BLEND_LIGHT, false>;
        case BLEND_SHADE:
            return tint ? blit_span<BLEND_SHADE, true> : blit_span<BLEND_SHADE, false>;
        default:
            return tint ? blit_span<BLEND_MASK, true> : blit_span<BLEND_MASK, false>;
    }
}

// The row loop for an opaque picture in the current mode; null when it draws nothing at all
// (MASK below half opacity, ALPHA and LIGHT at effective alpha 0).
inline span_fn pick_opaque_span(int mode, bool tint, const pixel_ctx& c) {
    const uint32_t a = c.alpha[255];
#if TOVU_AVX2
    if (wide_spans()) {
        if (mode == BLEND_SOLID || (mode == BLEND_ALPHA && a == 255))
            return tint ? blit_opaque_span_wide<BLEND_SOLID, true> : blit_opaque_span_wide<BLEND_SOLID, false>;
        if (mode == BLEND_ALPHA && a != 0)
            return tint ? blit_opaque_span_wide<BLEND_ALPHA, true> : blit_opaque_span_wide<BLEND_ALPHA, false>;
        if (mode == BLEND_MASK && c.mask_threshold <= 255)
            return tint ? blit_opaque_span_wide<BLEND_MASK, true> : blit_opaque_span_wide<BLEND_MASK, false>;
    }
#endif
    switch (mode) {
        case BLEND_SOLID:
            return tint ? blit_opaque_span<BLEND_SOLID, true> : blit_opaque_span<BLEND_SOLID, false>;
        case BLEND_ALPHA:
            if (a == 0) return nullptr;
            if (a == 255) return tint ? blit_opaque_span<BLEND_SOLID, true> : blit_opaque_span<BLEND_SOLID, false>;
            return tint ? blit_opaque_span<BLEND_ALPHA, true> : blit_opaque_span<BLEND_ALPHA, false>;
        case BLEND_LIGHT:
            if (a == 0) return nullptr;
            return pick_span(mode, tint);
        case BLEND_SHADE:
            return pick_span(mode, tint);
        default:
            if (c.mask_threshold > 255) return nullptr;
            return tint ? blit_opaque_span<BLEND_MASK, true> : blit_opaque_span<BLEND_MASK, false>;
    }
}

// n frame-buffer pixels set to v, sixteen bytes a store.
inline void fill_words(uint32_t* d, int n, uint32_t v) {
    int i = 0;
#if TOVU_SSE2
    const __m128i v4 = _mm_set1_epi32(static_cast<int>(v));
    for (; i + 8 <= n; i += 8) {
        store4(d + i, v4);
        store4(d + i + 4, v4);
    }
#endif
    for (; i < n; ++i) d[i] = v;
}

// A run of n frame-buffer pixels in the tint colour m (source alpha 255, effective alpha a):
// the same arithmetic as the image spans with a constant source, the products of the colour
// worked out once.
inline void fill_blend(uint32_t* d, int n, uint32_t m, uint32_t a, int mode) {
    int i = 0;
#if TOVU_SSE2
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i m16 = lo16(_mm_set1_epi32(static_cast<int>(m)));
    const __m128i a16 = _mm_set1_epi16(static_cast<short>(a));
    if (mode == BLEND_ALPHA) {
        const __m128i ma = _mm_mullo_epi16(m16, a16), na = _mm_set1_epi16(static_cast<short>(255 - a));
        for (; i + 4 <= n; i += 4) {
            const __m128i p = load4(d + i);
            const __m128i lo = div255_16(_mm_add_epi16(ma, _mm_mullo_epi16(lo16(p), na)));
            const __m128i hi = div255_16(_mm_add_epi16(ma, _mm_mullo_epi16(hi16(p), na)));
            store4(d + i, _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
        }
    } else if (mode == BLEND_LIGHT) {
        const __m128i add16 = div255_16(_mm_mullo_epi16(m16, a16));
        const __m128i add8 = _mm_packus_epi16(add16, add16);
        for (; i + 4 <= n; i += 4) store4(d + i, _mm_or_si128(_mm_adds_epu8(load4(d + i), add8), opaque));
    } else {
        for (; i + 4 <= n; i += 4) {
            const __m128i p = load4(d + i);
            const __m128i lo = div255_16(_mm_mullo_epi16(lo16(p), m16));
            const __m128i hi = div255_16(_mm_mullo_epi16(hi16(p), m16));
            store4(d + i, _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
        }
    }
#endif
    for (; i < n; ++i)
        d[i] = mode == BLEND_ALPHA ? mix(m, d[i], a) : mode == BLEND_LIGHT ? add(m, d[i], a) : multiply(m, d[i]);
}

}  // namespace plat::detail
