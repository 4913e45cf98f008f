// Files and environments for the engine's io tests, each in a fresh folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/core/CommandLine.h"
#include "tests/TempFolder.h"
#include "tests/support/ReadWholeFile.h"

namespace engine::testing {

using TempFolder = ::testsupport::TempFolder;

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) { return testsupport::ReadWholeFile(path); }

// An environment of exactly these variables.
inline EnvironmentReader FixedEnvironment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
        auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

}  // namespace engine::testing
