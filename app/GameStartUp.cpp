#include "app/GameStartUp.h"

#include <string>

#include "app/GameServiceAssembly.h"
#include "app/LoadingScene.h"
#include "content/BundlePlatform.h"
#include "content/VTLLoadingBundleScene.h"
#include "core/CoreServices.h"
#include "core/VTLGameSystem.h"
#include "engine/app/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "screens/GalleryScene.h"
#include "screens/SharedServiceObjects.h"

void DefineGameSettings(engine::Settings& settings) {
    CoreServices::DefineSettings(settings);
    BundlePlatform::DefineSettings(settings);
}

std::unique_ptr<engine::Settings> LoadGameSettings(const engine::LaunchOptions& options) {
    return CoreServices::LoadSettings(options, BundlePlatform::DefineSettings);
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
    RegisterPlaceholderHomeScene(engine);
    engine::RegisterUiDemoScene(engine);
    RegisterGalleryScene(engine);
    engine.scenes().sceneLoaded.Add([&engine](const std::string&) { AddSharedServiceObjects(engine); });
}
