// Generates the interface art and sounds into the content folder:
// <content>/packaged/UI/<name>.png with manifest.json, and <content>/packaged/Sounds/<name>.wav.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace artgen {

struct GenerateOptions {
    std::filesystem::path contentDir;
    // Where to write the contact sheet of all sprites; none writes no sheet.
    std::optional<std::filesystem::path> contactSheet;
};

struct GenerateResult {
    bool ok = false;
    std::string error;  // what could not be written, when not ok
    int sprites = 0;
    int sounds = 0;
};

std::filesystem::path UiFolder(const std::filesystem::path& contentDir);
std::filesystem::path SoundsFolder(const std::filesystem::path& contentDir);

// Same bytes on every run. Stops at the first file that cannot be written.
GenerateResult GenerateContent(const GenerateOptions& options);

}  // namespace artgen
