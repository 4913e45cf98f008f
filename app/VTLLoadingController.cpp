/*
 * Fills the shared game data in Start and opens "Home" when VTLServiceLoader reports its downloads
 * complete. The report is heard only while the component is enabled. In Start each failed check
 * logs and returns, so migration and mapping run only when both tables have rows.
 */
#include "app/VTLLoadingController.h"

#include <memory>

#include "content/MossburyVersionUpdateManager.h"
#include "content/VTLDataLoader.h"
#include "content/VTLServiceLoader.h"
#include "core/CoreServices.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Reachability.h"
#include "engine/platform/PlatformServices.h"

void VTLLoadingController::OnEnable() {
    // The event is static and the listener captures this, so the id is kept for OnDisable to
    // remove the listener before the component goes away.
    downloadCompleteHandler_ = VTLServiceLoader::onDownloadCompleteAllTasks.Add(
        [this](const DoneTaskTable& tasks) { OnDownloadCompleteAllTasks(tasks); });
}

void VTLLoadingController::OnDisable() {
    VTLServiceLoader::onDownloadCompleteAllTasks.Remove(downloadCompleteHandler_);
    downloadCompleteHandler_ = 0;
}

void VTLLoadingController::OnDownloadCompleteAllTasks(const DoneTaskTable&) {
    engine().scenes().LoadScene("Home");
}

void VTLLoadingController::Start() {
    engine::PlatformServices::Of(engine()).SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Log::Info(CoreServices::Reachability(engine()).IsReachable() ? "Internet is ok!"
                                                                         : "Internet is not ok!");
    VTLGameData* gameData = VTLGameData::instance;
    if (!gameData) {
        engine::Log::Error("The loading scene has no game data model.");
        return;
    }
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
    // The migration runs before the mapping, so MapDataFromModel works on the state that
    // InitAndExecute leaves behind. The manager is stored on the game system and so outlives this
    // method.
    gameSystem._mossburyVersionUpdateManager = std::make_shared<MossburyVersionUpdateManager>();
    gameSystem._mossburyVersionUpdateManager->InitAndExecute();
    gameData->MapDataFromModel(dataLoader.LoadLevelModels());
}
