// The spotwell program: reads the command line, installs the run's stores and settings, registers
// the scenes and runs the game, in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameStartUp.h"
#include "engine/app/Application.h"
#include "engine/core/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), engine::UsageText("spotwell").c_str());
        return 2;
    }
    engine::LaunchOptions options = parsed.options;
    if (options.help) {
        std::fputs(engine::UsageText("spotwell").c_str(), stdout);
        return 0;
    }
    if (options.scene.empty()) options.scene = "Loading";

    engine::Application app({.headless = options.headless});
    InstallGameForLaunch(app.engine(), options);
    RegisterGameScenes(app.engine());
    if (!app.engine().scenes().Has(options.scene)) {
        std::fprintf(stderr, "There is no scene named '%s'.\n", options.scene.c_str());
        return 2;
    }
    return app.Run(options);
}
