// A fresh folder under the system's temporary folder for each test, removed
// afterwards (read-only folders included), with small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct TempFolder {
    std::filesystem::path path;

    TempFolder() {
        static int counter = 0;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "zorbanex-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        if (test) name += std::string("-") + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }

    ~TempFolder() {
        std::error_code error;
        for (auto& entry : std::filesystem::recursive_directory_iterator(path, error))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        std::filesystem::remove_all(path, error);
    }

    // The folder as the program writes folders: with a trailing "/".
    std::string folder() const { return path.string() + "/"; }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// A TempFolder that is the current folder while it lives: the program
// keeps its settings, printer file and screenshots in the current folder.
struct WorkingTempFolder : TempFolder {
    std::filesystem::path previous = std::filesystem::current_path();
    WorkingTempFolder() { std::filesystem::current_path(path); }
    ~WorkingTempFolder() { std::filesystem::current_path(previous); }
};

inline void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names in a folder, to see that no temporary file was left behind.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (auto& entry : std::filesystem::directory_iterator(folder, error)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

inline bool runningAsRoot() { return geteuid() == 0; }
