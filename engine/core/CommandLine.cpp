#include "engine/core/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace engine {
namespace {

bool ParseCount(const std::string& text, long& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

void ApplyEnvironment(LaunchOptions& options, const EnvironmentReader& environment, std::string& error) {
    if (auto headless = environment("SPOTWELL_HEADLESS")) options.headless = *headless == "1";
    if (auto frames = environment("SPOTWELL_FRAMES"); frames && !ParseCount(*frames, options.frames)) {
        error = "SPOTWELL_FRAMES must be a whole number of frames, not '" + *frames + "'.";
    }
    if (auto dir = environment("SPOTWELL_DATA_DIR")) options.dataDir = *dir;
    if (auto scene = environment("SPOTWELL_SCENE")) options.scene = *scene;
    if (auto settings = environment("SPOTWELL_SETTINGS")) options.settingsFile = *settings;
    if (auto screenshot = environment("SPOTWELL_SCREENSHOT")) options.screenshot = *screenshot;
}

}  // namespace

std::optional<std::string> ReadProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                   const EnvironmentReader& environment) {
    ParsedCommandLine parsed;
    LaunchOptions& options = parsed.options;
    ApplyEnvironment(options, environment, parsed.error);
    for (size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
        const std::string& flag = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                parsed.error = flag + " needs a value.";
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--frames") {
            if (auto text = value(); text && !ParseCount(*text, options.frames)) {
                parsed.error = "--frames needs a whole number, not '" + *text + "'.";
            }
        } else if (flag == "--data-dir") {
            if (auto text = value()) options.dataDir = *text;
        } else if (flag == "--scene") {
            if (auto text = value()) options.scene = *text;
        } else if (flag == "--settings") {
            if (auto text = value()) options.settingsFile = *text;
        } else if (flag == "--screenshot") {
            if (auto text = value()) options.screenshot = *text;
        } else if (flag == "--set") {
            if (auto text = value()) {
                size_t equals = text->find('=');
                if (equals == std::string::npos || equals == 0) {
                    parsed.error = "--set needs key=value, not '" + *text + "'.";
                } else {
                    options.settings.emplace_back(text->substr(0, equals), text->substr(equals + 1));
                }
            }
        } else {
            parsed.error = "Unknown option '" + flag + "'.";
        }
    }
    return parsed;
}

std::string UsageText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --headless          run without a window or sound (SPOTWELL_HEADLESS=1)\n"
           "  --frames N          stop after N frames (SPOTWELL_FRAMES)\n"
           "  --data-dir DIR      keep the save file and other data in DIR (SPOTWELL_DATA_DIR)\n"
           "  --scene NAME        open NAME instead of the loading scene (SPOTWELL_SCENE)\n"
           "  --settings FILE     read configuration values from FILE (SPOTWELL_SETTINGS)\n"
           "  --set KEY=VALUE     override one configuration value\n"
           "  --screenshot FILE   save the last frame as a PNG at exit (SPOTWELL_SCREENSHOT)\n"
           "  --help              show this text\n";
}

}  // namespace engine
