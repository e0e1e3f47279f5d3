// Music: an Ogg Vorbis track checked from its headers and then decoded a piece at a time while
// it plays, looping (the stream of the SDL back end), and the same track measured by decoding it
// whole (the headless back end). Neither may hang, read past its buffers or loop on nothing.
#include "fuzz_support.h"
#include "platform/audio.h"
#include "platform/io_internal.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("music/track.ogg", data, size);

    plat::detail::audio_use_bare_mixer();
    plat::sound_ptr s = plat::load_music("music/track.ogg", true);
    if (s) {
        fuzz::check(plat::sound_length_ms(s) >= 0, "a track of a length");
        plat::channel_ptr ch = plat::play_sound(s);
        static int16_t out[2 * 4096];
        for (int piece = 0; piece < 32 && plat::channel_playing(ch); ++piece) plat::detail::audio_mix(out, 4096);
        plat::stop_channel(ch);
    }

    plat::detail::audio_use_headless();
    plat::sound_ptr measured = plat::load_music("music/track.ogg", false);
    if (measured) fuzz::check(plat::sound_length_ms(measured) >= 0, "a measured track of a length");
    return 0;
}
