// The team file readers and writer: the browsing screens' scans, then the first teams of the
// file loaded as the editors load them and saved through the backup copy. No save adds or loses a section, and the
// first team, saved a second and a third time, writes the same file both times.
#include <algorithm>
#include <memory>

#include "fuzz_support.h"
#include "model/lib_data.h"
#include "model/t_team.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

namespace {

constexpr const char* file = "data/team_fuz.qzt";
constexpr const char* backup = "data/team_fuz.qz0";
constexpr size_t teams_tried = 2;  // loading a team is costly: every player holds its history

// Loads team number of the file, saves it as the editors do and hands back the file written.
std::string load_and_save(int32_t number) {
    auto t = std::make_shared<t_team>();
    t->ext = u"fuz";
    t->number = number;
    load_checked_team(*t);
    backup_file(file, backup);
    save_team(*t);
    return fuzz::get(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::put(file, data, size);
    fuzz::run([] {
        read_emblem_fields(u"fuz");
        const std::vector<t_team_entry> entries = scan_team_file(u"fuz");
        for (size_t i = 0; i < std::min(entries.size(), teams_tried); ++i) {
            load_and_save(entries[i].number);
            fuzz::check(scan_team_file(u"fuz").size() == entries.size(), "a save keeps every section");
        }
        if (entries.empty()) return;
        const std::string second = load_and_save(entries[0].number);
        fuzz::check(load_and_save(entries[0].number) == second, "a saved team saves again unchanged");
    });
    return 0;
}
