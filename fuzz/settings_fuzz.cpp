// The settings file (settings.json), with every key the game defines.
#include "app/GameStartUp.h"
#include "engine/core/CommandLine.h"
#include "engine/io/Settings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    engine::LaunchOptions options;
    // The loader is given a path, so the input goes through a scratch file. The results of the
    // calls below are dropped: they only exercise the lookups.
    options.settingsFile = fuzz::ScratchFile("settings.json", {data, size}).string();
    const std::unique_ptr<engine::Settings> settings = LoadGameSettings(options);
    settings->Refusals();
    settings->GetInt("bundle-limit-mb");
    return 0;
}
