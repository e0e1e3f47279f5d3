// What every fuzzing harness shares: a private working folder where the readers find their
// files at the paths the game uses, and the game's fatal stop turned into the end of one input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Thrown in place of ending the program: a reader refused the input with this message.
struct stopped {
    std::string message;
};

// Makes and enters a private folder (removed at exit) and turns the fatal stop into `stopped`.
// Every harness calls it once from LLVMFuzzerInitialize, with that function's arguments: the
// corpus folders and files named relative to where the fuzzer was started are made absolute,
// and findings go there too unless told otherwise.
void start(int* argc, char*** argv);

// Writes the bytes to path under the working folder, making its folders; replaces the file.
void put(const std::string& path, const uint8_t* data, size_t size);
void put(const std::string& path, const std::string& bytes);
// The whole file at path ("" when it cannot be read).
std::string get(const std::string& path);
// A file of the game's generated data (the build folder that holds data/, images/, ...).
std::string generated(const std::string& path);

// Runs one reader on the input: where the game would stop with a message, the input ends.
template <class F>
void run(F&& reader) {
    try {
        reader();
    } catch (const stopped&) {
    }
}

// Ends the run as a finding when a property of the readers does not hold.
void check(bool holds, const char* what);

}  // namespace fuzz
