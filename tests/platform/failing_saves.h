// Two ways to make a save fail in a test, for root as well as for a user.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/io_internal.h"

// Every write of file data fails while the object lives, as on a full disk: the process may not
// grow any file past zero bytes. Not for death tests, whose captured messages go to a file.
struct full_disk {
    rlimit old{};
    void (*old_handler)(int) = nullptr;
    full_disk() {
        ::getrlimit(RLIMIT_FSIZE, &old);
        old_handler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        rlimit none = old;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~full_disk() {
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);
    }
    full_disk(const full_disk&) = delete;
    full_disk& operator=(const full_disk&) = delete;
};

// Every temporary name a save of path tries is already taken by a folder: the save of path
// fails before it writes anything.
struct taken_temp_names {
    std::string squat;
    explicit taken_temp_names(const std::string& path) : squat(path + ".tmp-TAKEN0") {
        plat::detail::set_temp_name_source([] { return std::string("TAKEN0"); });
        std::filesystem::create_directories(squat);
    }
    ~taken_temp_names() {
        plat::detail::set_temp_name_source(nullptr);
        std::filesystem::remove_all(squat);
    }
    taken_temp_names(const taken_temp_names&) = delete;
    taken_temp_names& operator=(const taken_temp_names&) = delete;
};
