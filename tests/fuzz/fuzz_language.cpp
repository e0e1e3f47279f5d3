// The language file reader.
#include "core/lib_language.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("language/fuzz.po", data, size);
    fuzz::run([] {
        t_dictionary d;  // a fresh dictionary each time: the game's never forgets a key
        d.fetch_language(0);
    });
    return 0;
}
