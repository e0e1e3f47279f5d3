// The team table reader.
#include "fuzz_support.h"
#include "model/lib_data.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fuzzer's bytes are written as a table file before the reader runs.
    fuzz::put("data/tables/fuzz.qzc", data, size);
    // Only the load runs here, with no save or comparison after it.
    fuzz::run([] { load_team_table_file("fuzz.po"); });
    return 0;
}
