/*
 * Puts together the objects level play relies on without running a loading scene. The data object
 * is filled from the level tables first; then one object is made to hold the bundle manager and
 * its two loaders, with the caller's bundle recorded as the result of a finished task.
 */
#include "tests/gameplay/LoadedLevelData.h"

#include <filesystem>
#include <string>

#include "content/DoneTaskInfo.h"
#include "content/VTLBundleManager.h"
#include "content/VTLDataLoader.h"
#include "content/VTLServiceLoader.h"
#include "content/VTLServiceLoaderInBackground.h"
#include "core/VTLGameData.h"
#include "engine/bundle/ContentBundle.h"
#include "engine/core/Engine.h"

namespace gameplaytest {

std::shared_ptr<engine::ContentBundle> OpenFirstBundle() {
    std::string error;
    return engine::ContentBundle::OpenFile(
        std::filesystem::path(SPOTWELL_CONTENT_DIR) / "packaged/AssetBundles/Android/firstload.hd", error);
}

// The static is filled on the first call and keeps its own reference until the program ends, so
// the callers share one open bundle even after a test drops its copy.
std::shared_ptr<engine::ContentBundle> FirstBundle() {
    static const std::shared_ptr<engine::ContentBundle> bundle = OpenFirstBundle();
    return bundle;
}

void AddLoadedLevelData(engine::Engine& engine, std::shared_ptr<engine::ContentBundle> firstBundle) {
    engine::ConstructionScope scope(engine);
    auto& data = engine.CreateObject("GameData").AddComponent<VTLGameData>();
    VTLDataLoader loader;
    data.imageRefs = loader.LoadImageRefs();
    data.markers = loader.LoadMarkers();
    data.MapDataFromModel(loader.LoadLevelModels());
    engine::GameObject& loaders = engine.CreateObject("VTLBundleManager");
    auto& manager = loaders.AddComponent<VTLBundleManager>();
    auto& first = loaders.AddComponent<VTLServiceLoader>();
    // Switched off, the loader only holds its finished task; the manager still reaches it through
    // the reference set below.
    first.SetEnabled(false);
    first.doneTaskList[VTLServiceLoader::GAME_FIRST_LOAD_IMAGES] =
        std::make_shared<DoneTaskInfo>(DownloadTaskInfo{}, std::move(firstBundle));
    auto& background = loaders.AddComponent<VTLServiceLoaderInBackground>();
    background.SetEnabled(false);
    manager.serviceLoader = engine::RefTo(&first);
    manager.serviceLoaderInBackground = engine::RefTo(&background);
    engine.DontDestroyOnLoad(loaders);
}

}  // namespace gameplaytest
