// The "GamePlay" scene, headless, on the generated level tables and the generated first picture
// bundle, with a fresh save. Taps go through the input as a player's would: on buttons by path, on
// the pictures at a spot's drawn place.
#pragma once

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GamePlayScene.h"
#include "core/VTLGameData.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"
#include "gameplay/VTLDifferentSpot.h"
#include "gameplay/VTLGamePlayController.h"
#include "gameplay/VTLGamePlayManager.h"
#include "gameplay/VTLRayCast.h"
#include "tests/core/ServicesTestBed.h"
#include "tests/gameplay/LoadedLevelData.h"

namespace gameplaytest {

class GamePlayTestBed {
  public:
    GamePlayTestBed() { AddLoadedLevelData(engine, FirstBundle()); }

    void Open() {
        RegisterGamePlayScene(engine);
        engine.scenes().LoadScene("GamePlay");
        bed.Step(2);
    }

    VTLGameData& data() { return *VTLGameData::instance; }
    VTLGamePlayManager& manager() { return *engine.FindObjectOfType<VTLGamePlayManager>(); }
    VTLGamePlayController& controller() { return *manager().gamePlayController; }
    VTLRayCast& rayCast() { return *manager().rayCast; }
    engine::RecordingPlatformServices& platform() {
        return static_cast<engine::RecordingPlatformServices&>(engine::PlatformServices::Of(engine));
    }

    // The cell of level `level` in the grid on show.
    std::string CellPath(int level) {
        for (const char* grid : {"GridPlay", "GridFinished"}) {
            engine::GameObject* content =
                bed.Find(std::string("Canvas/PanelLevelSelect/") + grid + "/Content");
            if (!content || !content->activeInHierarchy()) continue;
            for (size_t i = 0; i < content->childCount(); ++i) {
                engine::GameObject* cell = content->GetChild(i);
                auto* text = cell->FindChild("ImageCircle/TextLevel")->GetComponent<engine::Text>();
                if (cell->activeSelf() && text->text() == std::to_string(level))
                    return std::string("Canvas/PanelLevelSelect/") + grid + "/Content/" + cell->name + "#" +
                           std::to_string(i);
            }
        }
        return {};
    }
    void TapCell(int level) {
        const std::string path = CellPath(level);
        const size_t hash = path.find('#');
        ASSERT_NE(hash, std::string::npos) << "no cell of level " << level;
        engine::GameObject* content = bed.Find(path.substr(0, path.rfind('/', hash)));
        engine::GameObject* cell = content->GetChild(std::stoul(path.substr(hash + 1)));
        TapWorld(WorldCentre(*cell->FindChild("ItemImageGroup/Button")));
    }
    // Starts a level from its cell: cells act at once, and the level plays once its pictures are in.
    void StartLevel(int level) {
        TapCell(level);
        StepUntilPlaying();
    }
    // A started level plays once a worker has decoded its two pictures, normally a frame or two
    // later: steps frames while level play waits for them, at most `maxFrames`. Whether it plays.
    // Frames take 1/60 s of real time while a decode is under way, so the cap is ten seconds: the
    // sanitizer build decodes many times slower, beside fifteen other test programs.
    bool StepUntilPlaying(int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames && controller().waitingForPictures(); ++frame) bed.Step();
        return !controller().waitingForPictures() && data().gameStat == GAME_STAT::PLAYING;
    }

    static engine::Vector2 WorldCentre(engine::GameObject& object) {
        const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    engine::Vector2 ScreenOf(engine::Vector2 world) {
        return bed.app.camera().WorldToScreenPoint(engine::Vector3(world)).XY();
    }
    void TapWorld(engine::Vector2 world) { TapScreen(ScreenOf(world)); }
    void TapScreen(engine::Vector2 screen) {
        bed.app.injector().Press(screen);
        bed.Step();
        bed.app.injector().Release(screen);
        bed.Step();
    }
    // A press and a release to the right of it that the camera measures as at least `apart` world
    // units away, by the least step it can tell: the round trip through screen pixels alone can land
    // a hair short of `apart`, which would turn a boundary case into the case below it.
    void PressAndRelease(engine::Vector2 world, float apart) {
        const engine::Camera& camera = bed.app.camera();
        const engine::Vector2 pressed = ScreenOf(world);
        const engine::Vector2 start = camera.ScreenToWorldPoint(engine::Vector3(pressed)).XY();
        engine::Vector2 released = ScreenOf({world.x + apart, world.y});
        while ((camera.ScreenToWorldPoint(engine::Vector3(released)).XY() - start).Length() < apart)
            released.x = std::nextafter(released.x, std::numeric_limits<float>::infinity());
        bed.app.injector().Press(pressed);
        bed.Step();
        bed.app.injector().Release(released);
        bed.Step();
    }
    // The spots of the running level on one copy.
    std::vector<VTLDifferentSpot*> Spots(bool top) {
        std::vector<VTLDifferentSpot*> spots;
        const auto& list = top ? controller().spotListTop : controller().spotListBottom;
        if (!list) return spots;
        for (const auto& object : *list) spots.push_back(object->GetComponent<VTLDifferentSpot>());
        return spots;
    }
    void TapSpot(const VTLDifferentSpot& spot) { TapWorld(spot.transform().position().XY()); }

    servicestest::ServicesTestBed bed;
    engine::Engine& engine = bed.engine;
};

}  // namespace gameplaytest
