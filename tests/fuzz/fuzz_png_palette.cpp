// The palette editor of indexed PNG files (the kits' and players' recolouring) and the decoding
// that follows it.
#include "fuzz_support.h"
#include "model/lib_png.h"

namespace {
t_color_replacement_list kit_colours;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    // Template colours of a shirt and its shadow, as a kit replaces them.
    kit_colours.add(0xFF0000, 0x123456);
    kit_colours.add(0xC00000, 0x0A0B0C);
    kit_colours.add(0x123456, 0xFFFFFF);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("images/player/fuzz.png", data, size);
    fuzz::run([] { load_and_edit_png("images/player/fuzz.png", kit_colours, plat::IMG_MASKED, 0x00F700); });
    return 0;
}
