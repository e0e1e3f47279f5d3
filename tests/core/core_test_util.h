// A temporary working folder for tests of the game's file readers, which open their files
// relative to the working directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace core_test {

class in_temp_dir : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::filesystem::path old_cwd;

    void SetUp() override {
        old_cwd = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("tovu_core_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        std::filesystem::current_path(old_cwd);
        std::filesystem::remove_all(dir);
    }

    // Writes bytes to a file of the working folder, making its folders.
    static void put(const std::string& path, const std::string& bytes) {
        auto parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string get(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

// Little-endian 32-bit integers as bytes.
inline std::string le32(std::initializer_list<int32_t> values) {
    std::string s;
    for (int32_t v : values) {
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((u >> (8 * i)) & 255));
    }
    return s;
}

}  // namespace core_test
