// The settings file reader: whatever the file holds, the options read stay in their ranges.
#include "core/t_settings.h"
#include "fuzz_support.h"

// Writes each input as the settings file, reads it with settings_version, and aborts as a finding
// when an option leaves its range: bench size 2 to 5, substitutions from 2 up to the bench size,
// display mode 0 to 7, and each key code 1 to 255.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put(settings_file_name, data, size);
    fuzz::run([] {
        t_settings s;
        s.read(settings_version);
        fuzz::check(s.bench_size >= 2 && s.bench_size <= 5, "bench size in range");
        fuzz::check(s.substitutions >= 2 && s.substitutions <= s.bench_size, "substitutions within the bench");
        fuzz::check(s.gr_mode >= 0 && s.gr_mode <= 7, "display mode in range");
        for (const t_key_set& k : s.key)
            for (int32_t code : {k.key_up, k.key_down, k.key_left, k.key_right, k.button_1, k.button_2})
                fuzz::check(code >= 1 && code <= 255, "key code in range");
    });
    return 0;
}
