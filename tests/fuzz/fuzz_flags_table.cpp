// The flags table reader.
#include "fuzz_support.h"
#include "model/lib_data.h"

// Writes each input as images/flags_t.txt and runs the flags table reader; a fatal stop ends only
// that input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("images/flags_t.txt", data, size);
    fuzz::run([] { load_flags_table(); });
    return 0;
}
