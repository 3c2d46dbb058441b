// A fresh program on the recording platform, in a scratch folder of its
// own (the settings file and the tapes go there).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "files/settings_file.h"
#include "files/settings_writer.h"
#include "files/temp_folder.h"
#include "core/machine.h"
#include "devices/devices.h"
#include "shell/fake_platform.h"
#include "shell/host_keys.h"
#include "shell/main_window.h"

class ShellTest : public testing::Test {
protected:
    WorkingTempFolder scratch;
    const std::filesystem::path& folder = scratch.path;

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
    }

    void TearDown() override {
        resetDevices();
        resetMachine();
    }

    // A settings file with the given language, the rest defaults.
    void writeSettings(int language) { writeSettingsFile(folder / "zorbanex.ini", language); }

    std::string readFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};
