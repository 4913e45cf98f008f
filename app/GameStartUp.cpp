#include "app/GameStartUp.h"

#include <string>

#include "app/EditorScene.h"
#include "app/GameServiceAssembly.h"
#include "app/LoadingScene.h"
#include "content/BundlePlatform.h"
#include "content/VTLLoadingBundleScene.h"
#include "core/CoreServices.h"
#include "core/VTLGameSystem.h"
#include "engine/app/DemoScene.h"
#include "engine/core/Engine.h"
#include "online/OnlinePlatform.h"
#include "screens/GalleryScene.h"
#include "screens/SharedServiceObjects.h"

void InstallGameForLaunch(engine::Engine& engine, const engine::LaunchOptions& options) {
    CoreServices::InstallForLaunch(engine, options, [](engine::Settings& settings) {
        BundlePlatform::DefineSettings(settings);
        OnlinePlatform::DefineSettings(settings);
    });
    VTLGameSystem::SetServiceAssembly(engine, AssembleGameServices);
}

void RegisterGameScenes(engine::Engine& engine) {
    RegisterLoadingScene(engine);
    RegisterPlaceholderHomeScene(engine);
    engine::RegisterUiDemoScene(engine);
    RegisterGalleryScene(engine);
    RegisterEditorScene(engine);
    engine.scenes().sceneLoaded.Add([&engine](const std::string&) { AddSharedServiceObjects(engine); });
}
