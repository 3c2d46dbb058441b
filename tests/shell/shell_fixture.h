// A fresh program on the recording platform, in a scratch folder of its
// own (the settings file and the tapes go there).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "files/settings_file.h"
#include "core/machine.h"
#include "devices/devices.h"
#include "shell/fake_platform.h"
#include "shell/host_keys.h"
#include "shell/main_window.h"

class ShellTest : public testing::Test {
protected:
    std::filesystem::path folder;
    std::filesystem::path previous;

    // Back to the program-start state, in the same folder.
    void freshProgram() {
        resetMachine();
        resetDevices();
        resetShell();
        hostKeyboard = HostKeyboard{};
        installFakePlatform();
    }

    void SetUp() override {
        freshProgram();
        previous = std::filesystem::current_path();
        char pattern[] = "/tmp/zorbanex-shell-XXXXXX";
        folder = mkdtemp(pattern);
        std::filesystem::current_path(folder);
    }

    void TearDown() override {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
        resetDevices();
        resetMachine();
    }

    // A settings file with the given language, the rest defaults.
    void writeSettings(int language) {
        MachineConfig config;
        config.language = language;
        const auto header = settingsHeader(config);
        std::ofstream file(folder / "zorbanex.ini", std::ios::binary);
        file.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
        file.put(0);
    }

    std::string readFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};
