// The spotwell program: reads the command line, registers the scenes and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), engine::UsageText("spotwell").c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(engine::UsageText("spotwell").c_str(), stdout);
        return 0;
    }
    engine::Engine engine;
    engine.scenes().Register("Empty", [](engine::Engine&) {});
    std::string first = parsed.options.scene.empty() ? "Empty" : parsed.options.scene;
    if (!engine.scenes().Has(first)) {
        std::fprintf(stderr, "There is no scene named '%s'.\n", first.c_str());
        return 2;
    }
    engine.scenes().LoadScene(first);
    if (parsed.options.headless) {
        engine::HeadlessRunner(engine).Step(static_cast<int>(parsed.options.frames > 0 ? parsed.options.frames : 1));
    } else {
        engine::RunRealTime(engine, 60, parsed.options.frames);
    }
    engine::Log::Info("spotwell stopped after " + std::to_string(engine.time().frameCount) + " frames.");
    return 0;
}
