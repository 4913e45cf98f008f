/*
 * Runs the start-up load: it fills the game data model with picture rows and markers, runs the
 * version update and last builds the player's level lists. A missing data model, no markers or no
 * picture rows each end the sequence with a logged error, before the level lists are built. The
 * picture rows must be in place first, because the level records are paired with them.
 */
#include "core/VTLLoadingController.h"

#include <memory>

#include "content/MossburyVersionUpdateManager.h"
#include "content/VTLDataLoader.h"
#include "core/CoreServices.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Log.h"
#include "engine/io/Reachability.h"
#include "engine/platform/PlatformServices.h"

void VTLLoadingController::OnEnable() {
    // [bundles] Subscribes to VTLServiceLoader::onDownloadCompleteAllTasks here; its handler
    // OnDownloadCompleteAllTasks opens the scene "Home" (its argument is not used).
}

void VTLLoadingController::OnDisable() {
    // [bundles] Leaves VTLServiceLoader::onDownloadCompleteAllTasks here.
}

void VTLLoadingController::Start() {
    engine::PlatformServices::Of(engine()).SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // Reachability is only logged; loading goes on the same way without a connection.
    engine::Log::Info(CoreServices::Reachability(engine()).IsReachable() ? "Internet is ok!"
                                                                         : "Internet is not ok!");
    VTLGameData* gameData = VTLGameData::instance;
    if (!gameData) {
        engine::Log::Error("The loading scene has no game data model.");
        return;
    }
    // If no container exists yet, this call also builds it and runs its service assembly.
    VTLGameSystem& gameSystem = VTLGameSystem::Instance();
    VTLDataLoader dataLoader;
    gameData->imageRefs = dataLoader.LoadImageRefs();
    gameData->markers = dataLoader.LoadMarkers();
    if (gameData->markers.empty()) {
        engine::Log::Error("Markers should not be null or empty!");
        return;
    }
    if (gameData->imageRefs.empty()) {
        engine::Log::Error("ImageRefs should not be null or empty!");
        return;
    }
    gameSystem._mossburyVersionUpdateManager = std::make_shared<MossburyVersionUpdateManager>();
    gameSystem._mossburyVersionUpdateManager->InitAndExecute();
    // The saved levels are loaded only after InitAndExecute returns, so they are read in the state
    // it has left by then.
    gameData->MapDataFromModel(dataLoader.LoadLevelModels());
}
