#include "core/LoadingScene.h"

#include "content/VTLThreadRunner.h"
#include "core/VTLGameData.h"
#include "core/VTLLoadingController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

void BuildLoadingScene(engine::Engine& engine) {
    engine.CreateObject("GameData").AddComponent<VTLGameData>();
    engine.CreateObject("LoadingController").AddComponent<VTLLoadingController>();
    engine.CreateObject("VersionThreadRunner").AddComponent<VTLThreadRunner>();
    // [bundles] The bundle manager, the foreground loader (VTLServiceLoader with its progress text,
    // description text and slider) and the background loader join here, with the text object
    // "TextDebugLog". Until then the scene stays after the start-up steps.
    engine::Log::Info("The picture-bundle loaders are not part of this build yet; the loading scene stays.");
}

}  // namespace

void RegisterLoadingScene(engine::Engine& engine) { engine.scenes().Register("Loading", BuildLoadingScene); }
