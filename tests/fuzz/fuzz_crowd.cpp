// The crowd file reader: every member it keeps names one of the five crowd tiles.
#include "fuzz_support.h"
#include "match/loading/match_loading.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("images/stadium/crowd.txt", data, size);
    fuzz::run([] {
        for (const t_crowd_entry& m : load_crowd("images/stadium/crowd.txt"))
            fuzz::check(m.typ >= 0 && m.typ <= 4, "crowd member of a known tile");
    });
    return 0;
}
