#include "app/GamePlayScene.h"

#include "app/GamePlayPanels.h"
#include "app/GamePlaySceneKit.h"
#include "content/VTLDataLoader.h"
#include "core/VTLGameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "gameplay/VTLGamePlayManager.h"
#include "online/RateSystem.h"
#include "screens/SharedServiceObjects.h"

namespace {

// Opened straight from the command line the scene finds no data model: it reads the level tables and
// the save itself, as the loading scene would have. The pictures still come only from the bundles
// that the loading scene fetches.
void AddDataModelWhenMissing(engine::Engine& engine) {
    if (VTLGameData::instance) return;
    engine::Log::Info("GamePlay opened without the loading scene: reading the level tables here.");
    auto& data = engine.CreateObject("GameData").AddComponent<VTLGameData>();
    VTLDataLoader loader;
    data.imageRefs = loader.LoadImageRefs();
    data.markers = loader.LoadMarkers();
    data.MapDataFromModel(loader.LoadLevelModels());
}

void BuildGamePlay(engine::Engine& engine) {
    AddSharedServiceObjects(engine);
    AddDataModelWhenMissing(engine);
    GamePlayPanels::RegisterTemplates(engine);

    engine::GameObject& canvas = engine::CreateCanvas(engine);
    engine::RectTransform& background = GamePlaySceneKit::Filler(canvas, "Background");
    GamePlaySceneKit::Picture(background.gameObject(), "background_game", {0.93f, 0.95f, 1, 1});

    engine::RectTransform& system = GamePlaySceneKit::Filler(canvas, "GamePlaySystem");
    auto& manager = system.gameObject().AddComponent<VTLGamePlayManager>();
    system.gameObject().AddComponent<Vantrel::Common::RateSystem>();
    GamePlayPanels::AddLevelPlay(canvas, manager);
    GamePlayPanels::AddGameOver(canvas, manager);
    GamePlayPanels::AddLevelSelect(canvas, manager);
    GamePlayPanels::AddTutorial(canvas, manager);
    // The pause panel lies over level play and under the results panel's and grid's neighbours.
    if (engine::GameObject* pause = canvas.FindChild("PanelPause"))
        pause->SetSiblingIndex(canvas.childCount() - 1);
    engine::Log::Info("GamePlay scene opened");
}

}  // namespace

void RegisterGamePlayScene(engine::Engine& engine) { engine.scenes().Register("GamePlay", BuildGamePlay); }
