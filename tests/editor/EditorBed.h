// The "Editor" scene in a headless application on the generated content, its data folder in a
// temporary folder of the test's own. Clicks and drags go through the interface's event routing at
// points of a marker layer, as a developer would make them with the mouse.
#pragma once

#include <string>
#include <vector>

#include "app/EditorScene.h"
#include "content/VTLDataLoader.h"
#include "core/VTLGameData.h"
#include "editor/ClickToMark.h"
#include "editor/Deleter.h"
#include "editor/DragableUI.h"
#include "editor/ImageNavigator.h"
#include "editor/MarkerManager.h"
#include "editor/Saver.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "screens/SharedServiceObjects.h"
#include "tests/core/ServicesTestBed.h"

namespace editortest {

using engine::Vector2;

class EditorBed {
  public:
    explicit EditorBed(engine::ApplicationConfig config = {}) : bed(std::move(config)) {
        RegisterEditorScene(engine);
        // Level play is another part of the game; a stand-in shows that the editor asked for it.
        engine.scenes().Register("GamePlay", [](engine::Engine& e) { e.CreateObject("GamePlayStandIn"); });
        engine.scenes().sceneLoaded.Add([this](const std::string&) { AddSharedServiceObjects(engine); });
    }

    // A catalogue of the first `levels` packaged levels, in place of the whole one.
    void UseCatalogueOf(size_t levels) {
        auto& gameData = engine.CreateObject("GameData").AddComponent<VTLGameData>();
        VTLDataLoader loader;
        gameData.imageRefs = loader.LoadImageRefs();
        gameData.imageRefs.resize(levels);
        gameData.markers = loader.LoadMarkers();
        gameData.MapDataFromModel({});
    }

    void Open() {
        engine.scenes().LoadScene("Editor");
        bed.Step(2);
    }

    engine::GameObject& editor() { return *engine.Find("Editor"); }
    ImageNavigator& navigator() { return *editor().GetComponent<ImageNavigator>(); }
    MarkerManager& manager() { return *editor().GetComponent<MarkerManager>(); }
    engine::GameObject& bottomLayer() { return *manager().markerParentBottom; }
    engine::GameObject& topLayer() { return *manager().markerParentTop; }
    DragableUI* selection() { return Deleter::Instance ? Deleter::Instance->selected.get() : nullptr; }

    static std::vector<DragableUI*> Markers(const engine::GameObject& layer) {
        std::vector<DragableUI*> found;
        for (const auto& child : layer.children()) {
            if (DragableUI* marker = DragableUI::CountedMarker(*child)) found.push_back(marker);
        }
        return found;
    }
    static engine::RectTransform& Rect(const DragableUI& marker) {
        return *marker.gameObject().GetComponent<engine::RectTransform>();
    }

    // A point of a marker layer's space (origin at the picture's centre, y up) on the screen.
    Vector2 Screen(const engine::GameObject& layer, Vector2 local) {
        const Vector2 world = layer.GetComponent<engine::RectTransform>()->LocalToWorld(local);
        return bed.app.camera().WorldToScreenPoint(engine::Vector3(world)).XY();
    }
    void Click(const engine::GameObject& layer, Vector2 local,
               engine::PointerButton button = engine::PointerButton::Left) {
        const Vector2 at = Screen(layer, local);
        bed.app.injector().Press(at, button);
        bed.Step();
        bed.app.injector().Release(at, button);
        bed.Step();
    }
    // Presses at the first point, moves through the others one frame each and releases at the last.
    void Drag(const engine::GameObject& layer, const std::vector<Vector2>& path) {
        bed.app.injector().Press(Screen(layer, path.front()));
        bed.Step();
        for (size_t i = 1; i < path.size(); ++i) {
            bed.app.injector().Move(Screen(layer, path[i]));
            bed.Step();
        }
        bed.app.injector().Release(Screen(layer, path.back()));
        bed.Step();
    }
    void Type(const std::string& text) {
        engine::InputField& input = *navigator().levelInput;
        input.SetText(text);
    }
    // Steps until the generation panel has gone, at most `seconds` of game time.
    bool RunUntilGenerated(float seconds) {
        const auto& panel = manager().panelWaiting;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            bed.Step();
            if (panel && !panel->activeSelf()) return true;
        }
        return false;
    }

    servicestest::ServicesTestBed bed;
    engine::Engine& engine = bed.engine;
};

}  // namespace editortest
