// The spotwell program: reads the command line, installs the run's stores and settings, registers
// the scenes and runs the game, in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GamePlayScene.h"
#include "app/ScriptedInput.h"
#include "content/VTLLoadingBundleScene.h"
#include "core/CoreServices.h"
#include "core/LoadingScene.h"
#include "engine/app/Application.h"
#include "engine/app/DemoScene.h"
#include "engine/core/CommandLine.h"
#include "screens/GalleryScene.h"
#include "screens/SharedServiceObjects.h"

namespace {

// Scenes players reach, then the developer-only scenes opened with --scene. Whichever scene opens
// first gets the persistent managers (settings, sound, navigation, alerts, the one-button lock).
void RegisterScenes(engine::Engine& engine) {
    RegisterLoadingScene(engine);
    RegisterPlaceholderHomeScene(engine);
    RegisterGamePlayScene(engine);
    engine::RegisterUiDemoScene(engine);
    RegisterGalleryScene(engine);
    engine.scenes().sceneLoaded.Add([&engine](const std::string&) { AddSharedServiceObjects(engine); });
}

}  // namespace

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
    CoreServices::InstallForLaunch(app.engine(), options);
    RegisterScenes(app.engine());
    if (!app.engine().scenes().Has(options.scene)) {
        std::fprintf(stderr, "There is no scene named '%s'.\n", options.scene.c_str());
        return 2;
    }
    // Runs of the built game that tests drive from outside take their taps from a script.
    if (auto script = engine::ReadProcessEnvironment("SPOTWELL_INPUT_SCRIPT"); script && !script->empty()) {
        if (!ScriptedInput::AddTo(app, *script)) return 2;
    }
    return app.Run(options);
}
