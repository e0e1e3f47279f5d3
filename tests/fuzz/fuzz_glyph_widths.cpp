// The glyph width table reader.
#include "core/lib_main.h"
#include "fuzz_support.h"

// Writes each input as images/ucode_10.txt and has load_ucode_table(10) read it; a fatal stop ends
// only that input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("images/ucode_10.txt", data, size);
    fuzz::run([] { load_ucode_table(10); });
    return 0;
}
