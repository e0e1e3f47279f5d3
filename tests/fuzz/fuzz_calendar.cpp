// The calendar file reader: a calendar it accepts names only teams of each league.
#include "core/common.h"
#include "fuzz_support.h"
#include "model/lib_data.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put("data/calendars/calendars.bin", data, size);
    fuzz::run([] {
        calendar.fill(0);
        load_calendars();
        for (int32_t n = 2; n <= 24; ++n)
            for (int32_t k = calendar_start(n); k < calendar_start(n) + n * (n - 1); ++k)
                fuzz::check(calendar[k] >= 0 && calendar[k] < n, "calendar names a team of the league");
    });
    return 0;
}
