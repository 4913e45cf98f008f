// The application headless: --frames runs that many fixed steps, the demo scene runs and answers
// injected input, and preferences are written at the end of a frame.
#include "engine/app/Application.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/DemoScene.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Image.h"
#include "engine/ui/PinchZoom.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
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
    EXPECT_NEAR(topContent->transform().localScale().x, 2, 1e-3f);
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

Uint32 PixelAt(SDL_Surface* shot, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch)[x];
}

// A background, a button on the canvas's bottom edge and a picture reaching past its right edge.
void BuildEdges(Engine& engine) {
    GameObject& canvas = CreateCanvas(engine);
    Stretch(CreateUiObject(canvas, "Background")).gameObject().AddComponent<Image>().SetColor({0, 0, 1, 1});
    RectTransform& beyond = CreateUiObject(canvas, "Beyond", {300, 300});
    beyond.SetAnchoredPosition({500, 0});
    beyond.gameObject().AddComponent<Image>().SetColor({1, 0, 0, 1});
    RectTransform& button = CreateUiObject(canvas, "Button", {400, 160});
    button.SetAnchors({0.5f, 0}, {0.5f, 0});
    button.SetAnchoredPosition({0, 100});
    button.gameObject().AddComponent<Image>().SetColor({0, 1, 0, 1});
    button.gameObject().AddComponent<Button>();
}

// 1280 x 720: the 1080 x 1920 canvas is drawn 405 pixels wide from x = 437.5, 0.375 pixels a unit.
TEST_F(ApplicationTest, LandscapeWindowShowsThePortraitCanvasWholeBetweenPlainBars) {
    Application app({.headless = true, .width = 1280, .height = 720});
    app.ui().clearColor = {0, 0, 0, 1};
    app.engine().scenes().Register("Edges", BuildEdges);
    app.engine().scenes().LoadScene("Edges");
    int clicks = 0;
    app.Step();
    app.engine().Find("Button")->GetComponent<Button>()->onClick.Add([&clicks] { ++clicks; });
    app.Step();
    SDL_Surface* shot = app.renderer()->ReadPixels();
    ASSERT_NE(shot, nullptr);
    struct Case {
        int x, y;
        Uint32 argb;
        const char* what;
    };
    const Case cases[] = {
        {20, 360, 0xff000000u, "left bar"},
        {1260, 360, 0xff000000u, "right bar, where the picture beyond the edge would be"},
        {850, 360, 0xff000000u, "right bar next to the canvas"},
        {450, 10, 0xff0000ffu, "canvas's lower-left corner"},
        {640, 360, 0xff0000ffu, "canvas's centre"},
        {640, 700, 0xff00ff00u, "button on the canvas's bottom edge"},
        {800, 360, 0xffff0000u, "the picture's part inside the canvas"},
    };
    for (const Case& c : cases) EXPECT_EQ(PixelAt(shot, c.x, c.y), c.argb) << c.what;
    SDL_FreeSurface(shot);

    // Pointer positions go through the same fit: the button's centre is screen (640, 37.5).
    for (Vector2 screen : {Vector2{300, 37.5f}, Vector2{640, 37.5f}}) {
        app.injector().Press(screen);
        app.Step();
        app.injector().Release(screen);
        app.Step();
    }
    EXPECT_EQ(clicks, 1);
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

class Alarm : public Component {
  public:
    bool rang = false;
    Routine Ring(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        rang = true;
    }
};

// A still window sleeps in the event queue until its timer is due, and work posted from another
// thread wakes it at once. Three frames: the first draws, the second sleeps, the third runs the
// routine.
TEST_F(ApplicationTest, IdleWindowSleepsUntilItsTimerOrPostedWork) {
    MainThreadQueue queue;
    // The software renderer and framebuffer keep the test off the GL driver, whose library leaks
    // at exit.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Application app({.headless = false, .mainThreadQueue = &queue});
    SDL_ResetHints();
    if (!app.renderer()) GTEST_SKIP() << "no window";
    LaunchOptions options;
    options.frames = 3;
    using Clock = std::chrono::steady_clock;

    auto& alarm = app.engine().CreateObject("Alarm").AddComponent<Alarm>();
    alarm.StartCoroutine(alarm.Ring(0.6f));
    auto start = Clock::now();
    app.Run(options);
    EXPECT_TRUE(alarm.rang);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(500)) << "the frames ran without waiting";

    alarm.rang = false;
    alarm.StartCoroutine(alarm.Ring(30));
    // Two frames: the first sleeps until the post, the second runs the posted job.
    options.frames = 2;
    bool ran = false;
    std::thread worker([&queue, &ran] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        queue.Post([&ran] { ran = true; });
    });
    start = Clock::now();
    app.Run(options);
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(alarm.rang);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10)) << "the posted work did not wake the loop";
}

}  // namespace
}  // namespace engine
