/*
 * Registers a builder that puts the game data, the loading controller and the thread runner on
 * three separate objects before it adds the bundle loaders, so the data model exists ahead of the
 * others.
 */
#include "app/LoadingScene.h"

#include "app/VTLLoadingController.h"
#include "content/VTLLoadingBundleScene.h"
#include "content/VTLThreadRunner.h"
#include "core/VTLGameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

void BuildLoadingScene(engine::Engine& engine) {
    engine.CreateObject("GameData").AddComponent<VTLGameData>();
    engine.CreateObject("LoadingController").AddComponent<VTLLoadingController>();
    engine.CreateObject("VersionThreadRunner").AddComponent<VTLThreadRunner>();
    AddBundleLoaders(engine);
}

}  // namespace

void RegisterLoadingScene(engine::Engine& engine) { engine.scenes().Register("Loading", BuildLoadingScene); }
