// The palette text files of the pitches: the palette is the input, the tile a generated one.
#include "fuzz_support.h"
#include "match/loading/match_assets.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    // A small generated indexed picture stands in for the tile: the palette is what is read.
    fuzz::put("images/stadium/generic_00.png", fuzz::generated("images/player/hair/801.png"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("images/stadium/palettes/fuzz.pal", data, size);
    fuzz::run([] { load_pitch_tile(0, 0, "images/stadium/palettes/fuzz.pal"); });
    return 0;
}
