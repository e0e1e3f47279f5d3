// The key-name file reader, for the one language file there is.
#include "core/lib_language.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    fuzz::put("language/fuzz.po", "");
    dictionary = std::make_shared<t_dictionary>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("keycodes/fuzz.qzk", data, size);
    fuzz::run([] { load_keycodes(0); });
    return 0;
}
