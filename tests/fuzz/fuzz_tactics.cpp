// The tactics file reader and writer: what one save writes, a load and a second save keep.
#include "fuzz_support.h"
#include "model/t_tactics.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("tactics/FUZZ.TAC", data, size);
    fuzz::run([] {
        t_tactics t;
        t.load_file("tactics/FUZZ.TAC");
        t.save_file("tactics/ONCE.TAC");
        t_tactics again;
        again.load_file("tactics/ONCE.TAC");
        again.save_file("tactics/TWICE.TAC");
        fuzz::check(fuzz::get("tactics/ONCE.TAC") == fuzz::get("tactics/TWICE.TAC"), "a saved tactics file reads back");
    });
    return 0;
}
