// A settings file as the program writes it, with the given language and
// the defaults for the rest, for tests that start the program.
#pragma once

#include <filesystem>
#include <fstream>

#include "files/settings_file.h"

inline void writeSettingsFile(const std::filesystem::path& file, int language) {
    StoredSettings settings;
    settings.language = language;
    const auto header = settingsHeader(settings);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
    out.put(0);
}
