// A frame in which nothing changed lays out and draws nothing, and every kind of change draws
// the next frame: a change left unmarked would freeze the screen.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

// A panel of three stacked tiles (a vertical layout group under a canvas group), a picture and a
// caption, in a 540 x 960 offscreen window.
class UiSystemTest : public ::testing::Test {
  protected:
    // The scene is registered before it is loaded by name. The frames stepped afterwards let the
    // load, the first layout and the first drawing finish, so that each test starts from a still
    // screen.
    UiSystemTest() {
        Log::SetEcho(false);
        app.engine().scenes().Register("Scene", [this](Engine& engine) { Build(engine); });
        app.engine().scenes().LoadScene("Scene");
        app.Step(3);
    }

    // Runs at each load of "Scene", which the last change case below does a second time. The
    // objects are then made anew, so tests find them by name and hold no pointers from an earlier
    // load.
    void Build(Engine& engine) {
        GameObject& canvas = CreateCanvas(engine);
        Stretch(CreateUiObject(canvas, "Background"))
            .gameObject()
            .AddComponent<Image>()
            .SetColor({0.9f, 0.9f, 0.9f, 1});
        RectTransform& panel = CreateUiObject(canvas, "Panel", {600, 900});
        panel.SetAnchoredPosition({0, 300});
        panel.gameObject().AddComponent<Image>().SetColor({0.2f, 0.3f, 0.6f, 1});
        panel.gameObject().AddComponent<CanvasGroup>();
        // Three tiles of 200 and two gaps of 20 take 640 of the panel's 900 units of height, which
        // leaves room for the wider spacing of 60 set later.
        panel.gameObject().AddComponent<VerticalLayoutGroup>().SetSpacing(20);
        for (const char* name : {"Tile1", "Tile2", "Tile3"}) {
            CreateUiObject(panel.gameObject(), name, {400, 200})
                .gameObject()
                .AddComponent<Image>()
                .SetColor({0.9f, 0.5f, 0.2f, 1});
        }
        RectTransform& picture = CreateUiObject(canvas, "Picture", {300, 200});
        picture.SetAnchoredPosition({0, -500});
        picture.gameObject().AddComponent<Image>();
        RectTransform& caption = CreateUiObject(canvas, "Caption", {800, 120});
        caption.SetAnchoredPosition({0, -800});
        caption.gameObject().AddComponent<Text>().SetText("Spot the difference");
    }

    // The name must belong to an object of the loaded scene, since the result is dereferenced at
    // once. Looking it up at each call keeps it right after a reload.
    GameObject& Find(const std::string& name) { return *app.engine().Find(name); }
    Text& Caption() { return *Find("Caption").GetComponent<Text>(); }
    Image& Picture() { return *Find("Picture").GetComponent<Image>(); }

    Application app{{.headless = true, .width = 540, .height = 960}};
};

TEST_F(UiSystemTest, AFrameInWhichNothingChangedBuildsNoDrawList) {
    // Two counters are compared because they can part: a frame may be drawn again from the list
    // already built, as the lost output test shows.
    const long built = app.ui().drawListsBuilt();
    const long drawn = app.renderer()->framesDrawn();
    app.Step(5);
    // A pointer moving over the background changes nothing either.
    app.injector().MoveCanvas({100, 100});
    // Each pointer move gets a frame of its own, so both are handled and neither is merged into
    // the other.
    app.Step();
    app.injector().MoveCanvas({120, 140});
    app.Step();
    EXPECT_EQ(app.ui().drawListsBuilt(), built);
    EXPECT_EQ(app.renderer()->framesDrawn(), drawn);
    EXPECT_FALSE(app.ui().lastFrameDrawn());
}

TEST_F(UiSystemTest, EachKindOfChangeDrawsTheNextFrame) {
    // Made before the cases run, so that the sprite case changes only the picture and does not
    // create a texture as well.
    const SpritePtr sprite = Sprite::FromTexture(Texture::Solid(8, 8, {0.1f, 0.8f, 0.1f, 1}), "Green");
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in this order on one application, and their changes add up: the picture
    // disabled in one case is still disabled in the next. Each case must set a value that differs
    // from the current one, or there would be nothing to draw. The scene load comes last because
    // it replaces all the objects.
    const Case cases[] = {
        {"a move",
         [&] {
             Find("Picture").transform().SetLocalPosition({40, -480, 0});
         }},
        {"a scale",
         [&] {
             Find("Picture").transform().SetLocalScale({1.5f, 1.5f, 1});
         }},
        {"a rotation",
         [&] {
             Find("Picture").transform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"a world position",
         [&] {
             Find("Picture").transform().SetPosition({1, 1, 0});
         }},
        {"a size",
         [&] {
             Find("Picture").GetComponent<RectTransform>()->SetSizeDelta({200, 300});
         }},
        {"a pivot",
         [&] {
             Find("Picture").GetComponent<RectTransform>()->SetPivot({0, 0});
         }},
        {"anchors",
         [&] {
             Find("Picture").GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
         }},
        {"a text", [&] { Caption().SetText("Five differences"); }},
        {"a font size", [&] { Caption().SetFontSize(60); }},
        {"a font style", [&] { Caption().SetFontStyle(FontStyle::Bold); }},
        {"an alignment", [&] { Caption().SetAlignment(TextAnchor::MiddleRight); }},
        {"a colour",
         [&] {
             Picture().SetColor({1, 0, 0, 1});
         }},
        {"an alpha", [&] { Picture().SetAlpha(0.5f); }},
        {"a state tint",
         [&] {
             Picture().SetStateTint({0.5f, 0.5f, 0.5f, 1});
         }},
        {"a sprite", [&] { Picture().SetSprite(sprite); }},
        {"a canvas group's alpha", [&] { Find("Panel").GetComponent<CanvasGroup>()->SetAlpha(0.4f); }},
        {"an object hidden", [&] { Find("Tile2").SetActive(false); }},
        {"a graphic disabled", [&] { Picture().SetEnabled(false); }},
        {"a child added",
         [&] {
             CreateUiObject(Find("Picture"), "Child", {50, 50}).gameObject().AddComponent<Image>();
         }},
        {"a component added", [&] { Find("Tile1").AddComponent<Text>().SetText("1"); }},
        {"a child destroyed", [&] { app.engine().Destroy(Find("Tile3")); }},
        {"a component destroyed", [&] { app.engine().Destroy(*Find("Tile1").GetComponent<Image>()); }},
        {"an object reordered", [&] { Find("Picture").SetSiblingIndex(0); }},
        {"an object reparented", [&] { Find("Picture").SetParent(&Find("Panel")); }},
        {"a layout setting", [&] { Find("Panel").GetComponent<VerticalLayoutGroup>()->SetSpacing(60); }},
        {"a window resize", [&] { app.ResizeOffscreen(600, 900); }},
        {"a clear colour",
         [&] {
             app.ui().clearColor = {0.5f, 0, 0, 1};
         }},
        {"a tween",
         [&] {
             // At 1/60 s a frame, half a second is 30 frames, so the 40 frames stepped after each
             // change outlast the movement.
             Tween::MoveLocal(Find("Caption"), {200, -800, 0}, 0.5f);
         }},
        {"a scene load", [&] { app.engine().scenes().LoadScene("Scene"); }},
    };
    for (const Case& c : cases) {
        // Adds the name of the case to each failure message inside this pass of the loop.
        SCOPED_TRACE(c.what);
        // Lets anything left from the case before settle, so that the counts read next belong to a
        // still screen.
        app.Step(2);
        const long built = app.ui().drawListsBuilt();
        const long drawn = app.renderer()->framesDrawn();
        c.change();
        app.Step();
        // Exactly one more list and one more drawn frame: a count left as it was means a missed
        // change, and a larger one means the frame was built twice.
        EXPECT_EQ(app.ui().drawListsBuilt(), built + 1);
        EXPECT_EQ(app.renderer()->framesDrawn(), drawn + 1);
        // Once a tween has run out the screen is still again, and shows what a fresh list shows.
        app.Step(40);
        const long settled = app.ui().drawListsBuilt();
        app.Step(3);
        // Three further frames must build nothing, which catches a change that keeps marking the
        // interface as altered.
        EXPECT_EQ(app.ui().drawListsBuilt(), settled);
        DrawList fresh;
        app.ui().BuildDrawList(fresh);
        // A list built now from the current state must equal the one last shown. This finds a
        // change that did cause a drawing but left part of the picture stale, which the counters
        // alone cannot tell.
        EXPECT_TRUE(fresh == app.ui().lastDrawList());
    }
}

TEST_F(UiSystemTest, AnUnchangedFrameIsDrawnAgainWhenTheOutputWasLost) {
    app.Step(2);
    const long built = app.ui().drawListsBuilt();
    const long drawn = app.renderer()->framesDrawn();
    // Marks only the renderer's output as lost while the interface stays unchanged. The next frame
    // must therefore draw once more from the existing list, with `built` the same and `drawn` one
    // higher.
    app.renderer()->MarkDirty();
    app.Step();
    EXPECT_EQ(app.ui().drawListsBuilt(), built);
    EXPECT_EQ(app.renderer()->framesDrawn(), drawn + 1);
}

TEST_F(UiSystemTest, ALabelIsDrawnWhileQueuedAndLeavesThePictureAfter) {
    const long built = app.ui().drawListsBuilt();
    // The label is queued once and belongs to the next frame only; it is not an object of the
    // scene.
    Gui::Label({10, 10}, "42 fps", 20, {1, 1, 1, 1});
    app.Step();
    EXPECT_TRUE(app.ui().lastFrameDrawn());
    app.Step();
    // The second frame is drawn to take the label off the screen again.
    EXPECT_TRUE(app.ui().lastFrameDrawn());
    app.Step(3);
    // One list with the label and one without it make two; the three frames after them add none.
    EXPECT_EQ(app.ui().drawListsBuilt(), built + 2);
}

}  // namespace
}  // namespace engine
