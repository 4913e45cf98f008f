/*
 * Puts the core services, a device and the level data into the application's engine before it
 * registers and loads the scene, so that all three are in place when the scene's first frame runs.
 */
#include "bench/gameplay/GamePlaySceneBed.h"

#include <memory>

#include "app/GamePlayScene.h"
#include "core/CoreServices.h"
#include "engine/app/Application.h"
#include "engine/io/Device.h"
#include "engine/io/Resources.h"
#include "engine/platform/EngineService.h"
#include "tests/gameplay/LoadedLevelData.h"

namespace gameplaybench {

void OpenGamePlayScene(engine::Application& app) {
    engine::Engine& engine = app.engine();
    CoreServices::Install(engine, std::make_unique<engine::Resources>(engine::Resources::DefaultRoots()));
    engine::DeviceFacts facts;
    // Set before the device is built from these facts.
    facts.locale = "en_GB.UTF-8";
    engine::InstallService<engine::Device>(engine, "Device", std::make_unique<engine::Device>(facts));
    gameplaytest::AddLoadedLevelData(engine, gameplaytest::OpenFirstBundle());
    RegisterGamePlayScene(engine);
    engine.scenes().LoadScene("GamePlay");
    app.Step(3);
}

}  // namespace gameplaybench
