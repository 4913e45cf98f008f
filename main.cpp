// The spotwell program: reads the command line, installs the run's stores and settings, registers
// the scenes and runs the game, in a window or headless.
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameStartUp.h"
#include "app/ScriptedInput.h"
#include "engine/app/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/Settings.h"
#include "engine/platform/StartupAlert.h"

namespace {

std::string SceneList(engine::Engine& engine) {
    std::string list;
    for (const std::string& name : engine.scenes().Names()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The flags, then the scenes and every setting key, all read from what the program registers.
std::string HelpText() {
    engine::Engine engine;
    RegisterGameScenes(engine);
    engine::Settings settings;
    DefineGameSettings(settings);
    return engine::UsageText("spotwell") + "\nScenes for --scene (default Loading): " + SceneList(engine) +
           "\n\nSettings (--set KEY=VALUE, SPOTWELL_KEY in the environment, or settings.json), with "
           "defaults:\n" +
           settings.Describe();
}

// A value that is not allowed stops the program before anything runs, as a bad flag does.
bool Refuses(const engine::Settings& settings) {
    std::vector<std::string> refusals = settings.Refusals();
    for (const std::string& refusal : refusals) std::fprintf(stderr, "%s\n", refusal.c_str());
    return !refusals.empty();
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures and their copies are large and come and go with the screens: a fixed threshold keeps
    // every block that large mapped on its own, so freeing one gives its memory back at once
    // rather than leaving a hole that the allocator's raised threshold would keep.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), engine::UsageText("spotwell").c_str());
        return 2;
    }
    engine::LaunchOptions options = parsed.options;
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (options.scene.empty()) options.scene = "Loading";

    std::unique_ptr<engine::Settings> settings = LoadGameSettings(options);
    if (Refuses(*settings)) return 2;
    // Two games on one data folder would each overwrite the other's saves.
    std::string lockError;
    const std::optional<engine::DataFolderLock> lock =
        engine::DataFolderLock::Take(engine::DataFolder::ForLaunch(options).Root(), &lockError);
    if (!lock) {
        std::fprintf(stderr, "%s\n", lockError.c_str());
        if (!options.headless) engine::ShowStartupAlert("Spotwell", lockError);
        return 1;
    }
    engine::Application app({.headless = options.headless});
    InstallGameForLaunch(app.engine(), options, std::move(settings));
    RegisterGameScenes(app.engine());
    if (!app.engine().scenes().Has(options.scene)) {
        std::fprintf(stderr, "There is no scene named '%s'. Known scenes: %s.\n", options.scene.c_str(),
                     SceneList(app.engine()).c_str());
        return 2;
    }
    // Runs of the built game that tests drive from outside take their taps from a script.
    if (auto script = engine::ReadProcessEnvironment("SPOTWELL_INPUT_SCRIPT"); script && !script->empty()) {
        if (!ScriptedInput::AddTo(app, *script)) return 2;
    }
    return app.Run(options);
}
