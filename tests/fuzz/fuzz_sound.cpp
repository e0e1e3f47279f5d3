// The sound decoders, WAV and Ogg Vorbis told apart by their signature, and the conversion of
// what they decode to the mixer's 16-bit stereo at 44100 Hz: a sound they give back mixes to
// its end without reading past its samples.
#include "fuzz_support.h"
#include "platform/audio.h"
#include "platform/io_internal.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    plat::detail::audio_use_bare_mixer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("sfx/sound", data, size);
    plat::sound_ptr s = plat::load_sound("sfx/sound", false);
    if (!s) return 0;
    const int ms = plat::sound_length_ms(s);
    fuzz::check(ms >= 0, "a sound of a length");
    // The whole sound through the mixer, a piece at a time, up to a few seconds.
    plat::channel_ptr ch = plat::play_sound(s);
    static int16_t out[2 * 4096];
    for (int piece = 0; piece < 64 && plat::channel_playing(ch); ++piece) plat::detail::audio_mix(out, 4096);
    fuzz::check(ms >= 5000 || !plat::channel_playing(ch), "a sound ends after its length");
    plat::stop_channel(ch);
    return 0;
}
