/*
 * Sets up a run in layers: setting keys are defined core first and then for the bundle and online
 * layers, and the same upper-layer function is handed to the core loader. Installing takes either
 * freshly loaded settings or ones the caller already has, then gives the container its assembly
 * function, which runs at the container's first use. Scene registration also hooks scene loading.
 */
#include "app/GameStartUp.h"

#include <string>

#include "app/EditorScene.h"
#include "app/GamePlayScene.h"
#include "app/GameServiceAssembly.h"
#include "app/HomeScene.h"
#include "app/LoadingScene.h"
#include "content/BundlePlatform.h"
#include "content/VTLLoadingBundleScene.h"
#include "core/CoreServices.h"
#include "core/VTLGameSystem.h"
#include "engine/app/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "online/OnlinePlatform.h"
#include "screens/GalleryScene.h"
#include "screens/SharedServiceObjects.h"

namespace {

// The keys of the layers above the core.
void DefineUpperSettings(engine::Settings& settings) {
    BundlePlatform::DefineSettings(settings);
    OnlinePlatform::DefineSettings(settings);
}

}  // namespace

void DefineGameSettings(engine::Settings& settings) {
    CoreServices::DefineSettings(settings);
    DefineUpperSettings(settings);
}

std::unique_ptr<engine::Settings> LoadGameSettings(const engine::LaunchOptions& options) {
    // The core receives the function itself, so the upper keys are defined inside its load.
    return CoreServices::LoadSettings(options, DefineUpperSettings);
}

void InstallGameForLaunch(engine::Engine& engine, const engine::LaunchOptions& options) {
    InstallGameForLaunch(engine, options, LoadGameSettings(options));
}

void InstallGameForLaunch(engine::Engine& engine, const engine::LaunchOptions& options,
                          std::unique_ptr<engine::Settings> settings) {
    CoreServices::InstallForLaunch(engine, options, std::move(settings));
    VTLGameSystem::SetServiceAssembly(engine, AssembleGameServices);
}

void RegisterGameScenes(engine::Engine& engine) {
    RegisterLoadingScene(engine);
    RegisterHomeScene(engine);
    RegisterGamePlayScene(engine);
    engine::RegisterUiDemoScene(engine);
    RegisterGalleryScene(engine);
    RegisterEditorScene(engine);
    // Runs for every loaded scene, since the name is ignored; the handler keeps a reference to the
    // engine.
    engine.scenes().sceneLoaded.Add([&engine](const std::string&) { AddSharedServiceObjects(engine); });
}
