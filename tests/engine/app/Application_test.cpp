// The application headless: --frames runs that many fixed steps, the demo scene runs and answers
// injected input, and preferences are written at the end of a frame.
#include "engine/app/Application.h"

#include <filesystem>
#include <memory>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/DemoScene.h"
#include "engine/core/Log.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GridView.h"
#include "engine/ui/PinchZoom.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test {
  protected:
    ApplicationTest() { Log::SetEcho(false); }
};

TEST_F(ApplicationTest, HeadlessRunStepsTheGivenFramesAndSucceeds) {
    Application app;
    RegisterUiDemoScene(app.engine());
    LaunchOptions options;
    options.headless = true;
    options.frames = 12;
    options.scene = "Demo";
    EXPECT_EQ(app.Run(options), 0);
    EXPECT_EQ(app.engine().time().frameCount, 12);
    EXPECT_EQ(app.engine().scenes().activeSceneName(), "Demo");
    options.scene = "Nowhere";
    EXPECT_EQ(app.Run(options), 2);
}

TEST_F(ApplicationTest, DemoAnswersClicksAndPinches) {
    Application app;
    RegisterUiDemoScene(app.engine());
    app.engine().scenes().LoadScene("Demo");
    app.Step(2);
    auto* grid = app.engine().Find("Grid")->GetComponent<GridView>();
    EXPECT_GT(grid->visibleCellCount(), 0);
    EXPECT_LT(grid->visibleCellCount(), 60);

    // The Alert button sits at canvas (540, 100) from the bottom; the panel slides to the centre.
    auto* alert = app.engine().Find("AlertPanel")->GetComponent<RectTransform>();
    app.injector().PressCanvas({540, 100});
    app.Step();
    app.injector().ReleaseCanvas({540, 100});
    app.Step(90);
    EXPECT_NEAR(alert->anchoredPosition().y, 0, 0.5f);

    auto* top = app.engine().Find("PictureTop")->GetComponent<PinchZoom>();
    auto* bottom = app.engine().Find("PictureBottom")->GetComponent<PinchZoom>();
    Vector2 centre = app.injector().ToScreen({540, 900});
    app.injector().PinchBegin(centre, 80);
    app.Step();
    app.injector().PinchMove(centre, 160);
    app.Step();
    app.injector().PinchEnd(centre, 160);
    app.Step();
    EXPECT_NEAR(bottom->currentZoom(), 2, 1e-3f);
    EXPECT_EQ(top->currentZoom(), 1);
    auto* topContent = app.engine().Find("PictureTop")->FindChild("Content")->GetComponent<RectTransform>();
    EXPECT_NEAR(topContent->transform().localScale.x, 2, 1e-3f);
}

TEST_F(ApplicationTest, QueueIsDrainedAndPreferencesWrittenEachFrame) {
    fs::path dir = fs::temp_directory_path() / ("sw-app-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Preferences preferences(dir / "preferences.json");
    MainThreadQueue queue;
    Application app({.headless = true, .mainThreadQueue = &queue, .preferences = &preferences});
    int ran = 0;
    queue.Post([&] { ++ran; });
    preferences.SetInt("game-sound-setting", 0);
    app.Step();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(preferences.IsDirty());
    EXPECT_TRUE(fs::exists(dir / "preferences.json"));
    fs::remove_all(dir);
}

// Two applications ending in the order they began: the running game's engine, input, camera and
// interface must never be left pointing at one that has ended.
TEST_F(ApplicationTest, TheCurrentPartsAreTheNewestApplicationsAndNeverOutliveIt) {
    auto older = std::make_unique<Application>();
    auto newer = std::make_unique<Application>();
    EXPECT_EQ(Engine::Current(), &newer->engine());
    EXPECT_EQ(Input::Current(), &newer->input());
    EXPECT_EQ(Camera::Main(), &newer->camera());
    EXPECT_EQ(UiSystem::Current(), &newer->ui());
    older.reset();
    EXPECT_EQ(Engine::Current(), &newer->engine());
    EXPECT_EQ(UiSystem::Current(), &newer->ui());
    newer.reset();
    EXPECT_EQ(Engine::Current(), nullptr);
    EXPECT_EQ(Input::Current(), nullptr);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(UiSystem::Current(), nullptr);
}

}  // namespace
}  // namespace engine
