// The program's command line, with environment variables as the fallback tests use.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    long frames = 0;  // 0: run until quit
    std::string dataDir;
    std::string scene;
    std::string settingsFile;
    std::string screenshot;                                     // a PNG of the last frame, written at exit
    std::vector<std::pair<std::string, std::string>> settings;  // --set key=value, in order
    bool help = false;
};

// Reads an environment variable; none when unset. Tests pass their own.
using EnvironmentReader = std::function<std::optional<std::string>(const std::string&)>;
std::optional<std::string> ReadProcessEnvironment(const std::string& name);

struct ParsedCommandLine {
    LaunchOptions options;
    std::string error;  // empty when the line was understood
};

// Flags win over the environment: SPOTWELL_HEADLESS=1, SPOTWELL_FRAMES=N, SPOTWELL_DATA_DIR=DIR,
// SPOTWELL_SCENE=NAME, SPOTWELL_SETTINGS=FILE, SPOTWELL_SCREENSHOT=FILE.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                   const EnvironmentReader& environment = ReadProcessEnvironment);
std::string UsageText(const std::string& program);

}  // namespace engine
