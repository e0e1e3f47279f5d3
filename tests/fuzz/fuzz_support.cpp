// The shared harness: private folder, file helpers and the fatal stop as an exception.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/system.h"

namespace fuzz {

namespace {

// Set once by start; the exit handler removes it, so it holds for every input of the process.
std::filesystem::path work_folder;

// Steps out to / before deleting, so the process no longer sits inside the folder; error codes
// keep the exit handler from throwing.
void remove_work_folder() {
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(work_folder, ec);
}

// Installed as the fatal hook: the throw unwinds to fuzz::run, which drops it, instead of the
// process ending.
[[noreturn]] void throw_stopped(const std::string& msg) { throw stopped{msg}; }

}  // namespace

namespace {

// The fuzzer's arguments with every path made absolute, kept for the life of the process.
std::vector<std::string> arguments;
// Points into the strings of arguments, so arguments must not grow once these pointers are taken.
std::vector<char*> argument_pointers;

void make_paths_absolute(int* argc, char*** argv) {
    const std::filesystem::path here = std::filesystem::current_path();
    // Flags whose values are paths; a value already starting with / is left as it is.
    const std::string path_flags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-merge_control_file="};
    bool artifacts_placed = false;
    for (int i = 0; i < *argc; ++i) {
        std::string a = (*argv)[i];
        // An argument after the program name that does not start with - is a corpus folder or
        // file, so corpus becomes <start folder>/corpus.
        if (i > 0 && !a.empty() && a[0] != '-') {
            a = (here / a).string();
        } else {
            for (const std::string& flag : path_flags)
                if (a.compare(0, flag.size(), flag) == 0) {
                    std::string value = a.substr(flag.size());
                    if (!value.empty() && value[0] != '/') a = flag + (here / value).string();
                    artifacts_placed |= flag == "-artifact_prefix=" || flag == "-exact_artifact_path=";
                }
        }
        arguments.push_back(a);
    }
    // With no artifact place given, findings go to the starting folder rather than the private one
    // removed at exit.
    if (!artifacts_placed) arguments.insert(arguments.begin() + 1, "-artifact_prefix=" + here.string() + "/");
    for (std::string& a : arguments) argument_pointers.push_back(a.data());
    argument_pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = argument_pointers.data();
}

}  // namespace

void start(int* argc, char*** argv) {
    make_paths_absolute(argc, argv);
    // Memory-backed when the machine has it: the readers and writers touch files on every input.
    std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string name = base + "/tovu_fuzz_XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so name ends up holding the folder it made.
    if (!::mkdtemp(name.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    work_folder = name;
    std::filesystem::current_path(work_folder);
    std::atexit(remove_work_folder);
    plat::set_fatal_hook(throw_stopped);
}

void put(const std::string& path, const uint8_t* data, size_t size) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    // Zero bytes still leave an empty file; a short write aborts, since the reader would otherwise
    // see a different input.
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

void put(const std::string& path, const std::string& bytes) {
    put(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string get(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string generated(const std::string& path) {
    std::string bytes = get(std::string(TOVU_FUZZ_DATA) + "/" + path);
    // An empty result counts as missing, so an empty generated file also aborts.
    if (bytes.empty()) {
        std::fprintf(stderr, "missing generated file %s/%s\n", TOVU_FUZZ_DATA, path.c_str());
        std::abort();
    }
    return bytes;
}

void check(bool holds, const char* what) {
    if (holds) return;
    // Aborts rather than throwing, so the fuzzer records the input as a crash.
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
