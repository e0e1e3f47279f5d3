// The crowd file reader: every member it keeps names one of the five crowd tiles.
#include "fuzz_support.h"
#include "match/loading/match_assets.h"
#include "match/match_world.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("images/stadium/crowd.txt", data, size);
    fuzz::run([] {
        crowd_list.clear();
        load_crowd("images/stadium/crowd.txt");
        for (const t_crowd& m : crowd_list) fuzz::check(m.typ >= 0 && m.typ <= 4, "crowd member of a known tile");
    });
    return 0;
}
