// Drawing: a small fixed scene matches the stored picture within a tolerance, a still level-like
// scene matches its stored picture exactly, and a frame whose picture has not changed is not drawn
// again.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A 30 x 30 panel sprite: a dark 8-pixel frame around a light middle, sliced at 8.
SpritePtr FramedSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 60, 160, 255));
    SDL_Rect inner{8, 8, 14, 14};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 230, 230, 250, 255));
    SpritePtr sprite = Sprite::FromTexture(std::make_shared<Texture>(s), "Framed");
    sprite->border = {8, 8, 8, 8};
    return sprite;
}

Image& Box(GameObject& parent, Vector2 size, Vector2 at, Color color, const char* name = "Box") {
    RectTransform& rect = CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(at);
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
}

void BuildScene(Engine& engine) {
    GameObject& canvas = CreateCanvas(engine);
    Box(canvas, {1080, 1920}, {0, 0}, {0.95f, 0.92f, 0.85f, 1});
    Image& panel = Box(canvas, {700, 400}, {0, 500}, {1, 1, 1, 1});
    panel.SetSprite(FramedSprite());
    panel.SetType(Image::Type::Sliced);
    Box(canvas, {300, 300}, {-250, 0}, {0.9f, 0.2f, 0.2f, 1});
    Box(canvas, {300, 300}, {-150, -100}, {0.2f, 0.6f, 0.9f, 0.5f});
    Box(canvas, {250, 250}, {250, 0}, {0.1f, 0.7f, 0.3f, 1}).transform().SetLocalEulerAngles({0, 0, 30});
    Image& viewport = Box(canvas, {400, 300}, {0, -600}, {0.3f, 0.3f, 0.3f, 1});
    viewport.gameObject().AddComponent<RectMask>();
    Box(viewport.gameObject(), {700, 100}, {0, 0}, {1, 0.8f, 0.1f, 1});
    RectTransform& title = CreateUiObject(canvas, "Title", {900, 160});
    title.SetAnchoredPosition({0, 800});
    Text& text = title.gameObject().AddComponent<Text>();
    text.SetText("Spot 12");
    text.SetFontSize(110);
    text.SetFontStyle(FontStyle::Bold);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor({0.2f, 0.1f, 0.3f, 1});
}

// An opaque picture with soft gradients, hard stripes and discs, so that scaling and blending
// faults show in many pixels; `cornerAlpha` below 255 makes its top-left pixel alone translucent.
TexturePtr LevelPicture(int width, int height, Uint8 cornerAlpha = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int dx = x % 60 - 30, dy = y % 60 - 30;
            bool disc = dx * dx + dy * dy < 200;
            bool stripe = (x + y) % 23 < 3;
            auto r = static_cast<Uint8>(disc ? 250 : 40 + 200 * x / width);
            auto g = static_cast<Uint8>(stripe ? 20 : 90 + 150 * y / height);
            auto b = static_cast<Uint8>(disc ? 30 : (x * 7 + y * 3) % 256);
            pixels[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, r, g, b, x + y == 0 ? cornerAlpha : 255);
        }
    }
    return std::make_shared<Texture>(s);
}

// A ring with soft edges on a transparent ground, as a tap mark is.
SpritePtr RingSprite() {
    constexpr int kSize = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float d = std::hypot(x - 31.5f, y - 31.5f);
            float a = std::clamp(1 - std::abs(d - 24) / 6, 0.0f, 1.0f);
            pixels[y * kSize + x] = SDL_MapRGBA(s->format, 230, 40, 40, static_cast<Uint8>(a * 255));
        }
    }
    return Sprite::FromTexture(std::make_shared<Texture>(s), "Ring");
}

// Two pictures in masked views (one drawn at half size, one at its own size and clipped), a
// tinted copy, marks, a rotated badge and a caption: what a still level screen draws.
void BuildLevelStill(Engine& engine) {
    GameObject& canvas = CreateCanvas(engine);
    Box(canvas, {1080, 1920}, {0, 0}, {0.97f, 0.94f, 0.88f, 1});
    SpritePtr picture = Sprite::FromTexture(LevelPicture(540, 360), "Picture");
    Image& top = Box(canvas, {1080, 720}, {0, 500}, {1, 1, 1, 1});
    top.gameObject().AddComponent<RectMask>();
    Box(top.gameObject(), {1080, 720}, {0, 0}, {1, 1, 1, 1}, "PictureTop").SetSprite(picture);
    Image& bottom = Box(canvas, {1000, 640}, {0, -300}, {0.2f, 0.2f, 0.2f, 1});
    bottom.gameObject().AddComponent<RectMask>();
    Box(bottom.gameObject(), {2160, 1440}, {200, 100}, {1, 1, 1, 1}).SetSprite(picture);
    Box(canvas, {270, 180}, {-350, -820}, {0.8f, 0.9f, 1, 1}, "Small").SetSprite(picture);
    SpritePtr ring = RingSprite();
    Box(canvas, {128, 128}, {-200, 450}, {1, 1, 1, 1}, "MarkTop").SetSprite(ring);
    Box(canvas, {128, 128}, {260, -250}, {1, 1, 1, 1}, "MarkBottom").SetSprite(ring);
    Box(canvas, {160, 160}, {350, -820}, {0.3f, 0.5f, 0.9f, 1}).transform().SetLocalEulerAngles({0, 0, 20});
    RectTransform& caption = CreateUiObject(canvas, "Caption", {900, 120});
    caption.SetAnchoredPosition({0, 900});
    Text& text = caption.gameObject().AddComponent<Text>();
    text.SetText("Level 7");
    text.SetFontSize(80);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor({0.2f, 0.1f, 0.3f, 1});
}

SDL_Surface* LoadGolden(const std::string& name, SDL_Surface* shot) {
    const std::string golden = std::string(SPOTWELL_GOLDEN_DIR) + "/" + name;
    if (std::getenv("SPOTWELL_UPDATE_GOLDEN")) IMG_SavePNG(shot, golden.c_str());
    SDL_Surface* loaded = IMG_Load(golden.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* stored = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return stored;
}

struct Difference {
    double meanChannel = 0;
    double shareFar = 0;  // pixels with a channel more than 48 apart
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    long far = 0;
    double sum = 0;
    for (int y = 0; y < a->h; ++y) {
        auto* ra = reinterpret_cast<const Uint8*>(a->pixels) + y * a->pitch;
        auto* rb = reinterpret_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) {
                int diff = std::abs(ra[x * 4 + c] - rb[x * 4 + c]);
                sum += diff;
                worst = std::max(worst, diff);
            }
            far += worst > 48;
        }
    }
    double pixels = static_cast<double>(a->w) * a->h;
    d.meanChannel = sum / (pixels * 4);
    d.shareFar = far / pixels;
    return d;
}

TEST(RendererTest, SmallSceneMatchesTheStoredPicture) {
    Log::SetEcho(false);
    Application app({.headless = true, .width = 270, .height = 480});
    app.engine().scenes().Register("Golden", BuildScene);
    app.engine().scenes().LoadScene("Golden");
    app.Step(2);
    SDL_Surface* shot = app.renderer()->ReadPixels();
    ASSERT_NE(shot, nullptr);
    const std::string golden = std::string(SPOTWELL_GOLDEN_DIR) + "/small_scene.png";
    if (std::getenv("SPOTWELL_UPDATE_GOLDEN")) IMG_SavePNG(shot, golden.c_str());
    SDL_Surface* loaded = IMG_Load(golden.c_str());
    ASSERT_NE(loaded, nullptr) << "missing " << golden;
    SDL_Surface* stored = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(stored->w, shot->w);
    ASSERT_EQ(stored->h, shot->h);
    Difference d = Compare(shot, stored);
    EXPECT_LT(d.meanChannel, 2.0);
    EXPECT_LT(d.shareFar, 0.01);
    SDL_FreeSurface(stored);
    SDL_FreeSurface(shot);
}

// Faster drawing paths must not move a single pixel of a picture that is meant to look the same.
// The one exception is the outermost pixel ring of the enlarged, clipped picture: it is now cut
// to what shows before scaling, and SDL rounds a clip edge differently from a cut one.
TEST(RendererTest, StillLevelSceneMatchesTheStoredPictureExactly) {
    Log::SetEcho(false);
    Application app({.headless = true, .width = 540, .height = 960});
    app.engine().scenes().Register("LevelStill", BuildLevelStill);
    app.engine().scenes().LoadScene("LevelStill");
    // The third frame draws with the downscaled copies that steady sizes get.
    app.Step(3);
    app.renderer()->MarkDirty();
    app.Step();
    SDL_Surface* shot = app.renderer()->ReadPixels();
    ASSERT_NE(shot, nullptr);
    SDL_Surface* stored = LoadGolden("level_still.png", shot);
    ASSERT_NE(stored, nullptr) << "missing level_still.png";
    ASSERT_EQ(stored->w, shot->w);
    ASSERT_EQ(stored->h, shot->h);
    const SDL_Rect zoomedView{20, 470, 500, 320};
    auto onRim = [&](int x, int y) {
        bool inside = x >= zoomedView.x && x < zoomedView.x + zoomedView.w && y >= zoomedView.y &&
                      y < zoomedView.y + zoomedView.h;
        return inside && (x == zoomedView.x || y == zoomedView.y || x == zoomedView.x + zoomedView.w - 1 ||
                          y == zoomedView.y + zoomedView.h - 1);
    };
    long different = 0;
    for (int y = 0; y < shot->h; ++y) {
        auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch);
        auto* b =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(stored->pixels) + y * stored->pitch);
        for (int x = 0; x < shot->w; ++x) different += a[x] != b[x] && !onRim(x, y);
    }
    EXPECT_EQ(different, 0);
    SDL_FreeSurface(stored);
    SDL_FreeSurface(shot);
}

long DifferentPixels(SDL_Surface* a, SDL_Surface* b) {
    long different = 0;
    for (int y = 0; y < a->h; ++y) {
        auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) different += ra[x] != rb[x];
    }
    return different;
}

// A frame that redraws only what changed shows the very pixels a whole redraw shows, and stays
// within the change's own area unless it cuts through an enlarged picture.
TEST(RendererTest, RedrawingOnlyTheChangedAreaMatchesAWholeRedraw) {
    Log::SetEcho(false);
    Application app({.headless = true, .width = 540, .height = 960});
    app.engine().scenes().Register("LevelStill", BuildLevelStill);
    app.engine().scenes().LoadScene("LevelStill");
    app.Step(3);
    app.renderer()->MarkDirty();
    app.Step();
    Engine& engine = app.engine();
    struct Case {
        const char* what;
        std::function<void()> change;
        int mostPixels;
    };
    const Case cases[] = {
        {"a mark on the picture at its own size hidden", [&] { engine.Find("MarkTop")->SetActive(false); },
         70 * 70},
        {"a mark over the enlarged picture moved",
         [&] {
             Transform& t = engine.Find("MarkBottom")->transform();
             t.SetLocalPosition(t.localPosition() + Vector3{9, 0, 0});
         },
         500 * 320},
        {"the picture at its own size fading",
         [&] { engine.Find("PictureTop")->GetComponent<Image>()->SetAlpha(0.6f); }, 545 * 365},
        {"a small picture fading", [&] { engine.Find("Small")->GetComponent<Image>()->SetAlpha(0.5f); },
         140 * 95},
        {"the caption recoloured",
         [&] {
             engine.Find("Caption")->GetComponent<Text>()->SetColor({1, 0, 0, 1});
         },
         540 * 70},
    };
    for (const Case& c : cases) {
        c.change();
        app.Step();
        const PixelRect& area = app.renderer()->lastDrawnArea();
        EXPECT_GT(area.width * area.height, 0) << c.what;
        EXPECT_LE(area.width * area.height, c.mostPixels) << c.what;
        SDL_Surface* partial = app.renderer()->ReadPixels();
        app.renderer()->MarkDirty();
        app.Step();
        SDL_Surface* whole = app.renderer()->ReadPixels();
        EXPECT_EQ(DifferentPixels(partial, whole), 0) << c.what;
        SDL_FreeSurface(partial);
        SDL_FreeSurface(whole);
    }
}

// A window on the software renderer and framebuffer (the test video driver has no GL), which
// keeps its frames in a render target as the GL renderer does.
std::unique_ptr<Application> LevelStillWindow() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto app =
        std::make_unique<Application>(ApplicationConfig{.headless = false, .width = 540, .height = 960});
    SDL_ResetHints();
    if (!app->renderer()) return nullptr;
    app->engine().scenes().Register("LevelStill", BuildLevelStill);
    app->engine().scenes().LoadScene("LevelStill");
    // As headless: the fourth frame is drawn whole with the downscaled copies of steady sizes.
    app->Step(3);
    app->renderer()->MarkDirty();
    app->Step();
    return app;
}

// The window's kept frame, read after a frame that drew only a part, equals a whole redraw; so do
// the frames after a resize and after the renderer lost its device.
TEST(RendererTest, WindowRedrawsOnlyTheChangedAreaOfItsKeptFrame) {
    Log::SetEcho(false);
    std::unique_ptr<Application> app = LevelStillWindow();
    if (!app) GTEST_SKIP() << "no window";
    Renderer& renderer = *app->renderer();
    ASSERT_TRUE(renderer.keepsWindowFrame());
    GameObject* mark = app->engine().Find("MarkTop");
    GameObject* small = app->engine().Find("Small");
    auto pushEvent = [](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        int mostPixels;
    };
    const Case cases[] = {
        {"a mark hidden", [&] { mark->SetActive(false); }, 70 * 70},
        {"a small picture fading", [&] { small->GetComponent<Image>()->SetAlpha(0.5f); }, 140 * 95},
        {"the window made smaller",
         [&] {
             SDL_SetWindowSize(app->window()->sdl(), 360, 640);
             app->Step(2);
             app->renderer()->MarkDirty();
         },
         360 * 640},
        {"the render targets lost", [&] { pushEvent(SDL_RENDER_TARGETS_RESET); }, 360 * 640},
        {"the device lost", [&] { pushEvent(SDL_RENDER_DEVICE_RESET); }, 360 * 640},
        {"a mark shown again on the picture now drawn scaled", [&] { mark->SetActive(true); }, 360 * 240},
    };
    for (const Case& c : cases) {
        c.change();
        app->Step();
        const PixelRect& area = renderer.lastDrawnArea();
        EXPECT_GT(area.width * area.height, 0) << c.what;
        EXPECT_LE(area.width * area.height, c.mostPixels) << c.what;
        SDL_Surface* partial = renderer.ReadPixels();
        ASSERT_NE(partial, nullptr) << c.what;
        EXPECT_EQ(partial->w, renderer.outputWidth()) << c.what;
        renderer.MarkDirty();
        app->Step();
        SDL_Surface* whole = renderer.ReadPixels();
        ASSERT_NE(whole, nullptr) << c.what;
        ASSERT_EQ(partial->h, whole->h) << c.what;
        EXPECT_EQ(DifferentPixels(partial, whole), 0) << c.what;
        SDL_FreeSurface(partial);
        SDL_FreeSurface(whole);
    }
}

// A large tinted picture is drawn by one path before its tint's copy exists and by another after;
// both give the same pixels, at its own size and enlarged in a clip, opaque and translucent.
TEST(RendererTest, LargeTintedPictureLooksTheSameFromItsFirstFrameOn) {
    Log::SetEcho(false);
    struct Case {
        const char* what;
        Vector2 size;
        Color color;
    };
    const Case cases[] = {
        {"at its own size", {1080, 720}, {0.8f, 0.9f, 1, 1}},
        {"at its own size, translucent", {1080, 720}, {0.8f, 0.9f, 1, 0.7f}},
        {"enlarged", {1620, 1080}, {0.8f, 0.9f, 1, 1}},
        {"enlarged, translucent", {1620, 1080}, {1, 0.6f, 0.6f, 0.7f}},
    };
    const TexturePtr picture = LevelPicture(1080, 720);
    for (const Case& c : cases) {
        Application app({.headless = true, .width = 1080, .height = 1920});
        app.engine().scenes().Register("Tinted", [&](Engine& engine) {
            GameObject& canvas = CreateCanvas(engine);
            Box(canvas, {1080, 1920}, {0, 0}, {0.97f, 0.94f, 0.88f, 1});
            Image& view = Box(canvas, {1000, 700}, {0, 0}, {0.2f, 0.2f, 0.2f, 1});
            view.gameObject().AddComponent<RectMask>();
            Box(view.gameObject(), c.size, {30, 20}, c.color)
                .SetSprite(Sprite::FromTexture(picture, "Picture"));
        });
        app.engine().scenes().LoadScene("Tinted");
        app.Step();
        SDL_Surface* first = app.renderer()->ReadPixels();
        for (int frame = 2; frame <= 4; ++frame) {
            app.renderer()->MarkDirty();
            app.Step();
            SDL_Surface* later = app.renderer()->ReadPixels();
            EXPECT_EQ(DifferentPixels(first, later), 0) << c.what << ", frame " << frame;
            SDL_FreeSurface(later);
        }
        SDL_FreeSurface(first);
    }
}

TEST(RendererTest, UnchangedPictureIsNotDrawnAgain) {
    Log::SetEcho(false);
    Application app({.headless = true, .width = 270, .height = 480});
    app.engine().scenes().Register("Golden", BuildScene);
    app.engine().scenes().LoadScene("Golden");
    app.Step(3);
    long drawn = app.renderer()->framesDrawn();
    app.Step(30);
    EXPECT_EQ(app.renderer()->framesDrawn(), drawn);
    GameObject* title = app.engine().Find("Title");
    ASSERT_NE(title, nullptr);
    title->GetComponent<Text>()->SetColor({1, 0, 0, 1});
    app.Step(5);
    EXPECT_EQ(app.renderer()->framesDrawn(), drawn + 1);
    title->transform().SetLocalPosition(title->transform().localPosition() + Vector3{3, 0, 0});
    app.Step();
    EXPECT_EQ(app.renderer()->framesDrawn(), drawn + 2);
}

// A frame of `textures` side by side, each drawn at `size` pixels from its top-left corner on.
DrawList Row(const std::vector<TexturePtr>& textures, float size) {
    DrawList list;
    float x = 0;
    for (const TexturePtr& texture : textures) {
        DrawQuad quad;
        quad.texture = texture;
        quad.srcWidth = static_cast<float>(texture->width());
        quad.srcHeight = static_cast<float>(texture->height());
        quad.corners = {Vector2{x, 0}, Vector2{x + size, 0}, Vector2{x + size, size}, Vector2{x, size}};
        quad.color = {1, 1, 1, 1};
        list.quads.push_back(quad);
        x += size;
    }
    return list;
}

void DrawTwice(Renderer& renderer, const DrawList& list) {
    for (int i = 0; i < 2; ++i) {
        renderer.MarkDirty();
        renderer.Render(list);
    }
}

// Downscaled copies stay within their budget in bytes; the least recently drawn goes first, and
// one drawn in the frame under way stays.
TEST(RendererTest, DownscaledCopiesAreBoundedByBytesLeastRecentlyDrawnFirst) {
    auto renderer = Renderer::Offscreen(200, 100);
    const size_t copyBytes = 40 * 40 * 4 * 2;
    renderer->SetScaledCopyBudget(2 * copyBytes);
    const TexturePtr a = Texture::Solid(200, 200, {1, 0, 0, 1}), b = Texture::Solid(200, 200, {0, 1, 0, 1}),
                     c = Texture::Solid(200, 200, {0, 0, 1, 1});
    DrawTwice(*renderer, Row({a}, 40));
    DrawTwice(*renderer, Row({b}, 40));
    EXPECT_TRUE(a->hasScaledCopy());
    EXPECT_EQ(renderer->scaledCopyBytes(), 2 * copyBytes);

    DrawTwice(*renderer, Row({c}, 40));
    EXPECT_FALSE(a->hasScaledCopy()) << "the least recently drawn";
    EXPECT_TRUE(b->hasScaledCopy());
    EXPECT_TRUE(c->hasScaledCopy());
    EXPECT_EQ(renderer->scaledCopyBytes(), 2 * copyBytes);

    DrawTwice(*renderer, Row({b}, 40));
    DrawTwice(*renderer, Row({a}, 40));
    EXPECT_FALSE(c->hasScaledCopy());
    EXPECT_TRUE(b->hasScaledCopy());

    DrawTwice(*renderer, Row({a, b, c}, 40));
    EXPECT_EQ(renderer->scaledCopyBytes(), 3 * copyBytes) << "all three are drawn in this frame";
}

// A picture read from a file lets its pixels go once its GPU copy is made, and everything once no
// frame lists it (a hidden panel); drawn again, it is read again and looks the same.
TEST(RendererTest, APictureNoFrameListsLetsItsPixelsGoAndIsReadAgainWhenDrawn) {
    testsupport::TempFolder folder;
    const std::string file = (folder / "button.png").string();
    std::ofstream(file, std::ios::binary) << Texture::Solid(50, 50, {0.2f, 0.6f, 1, 1})->EncodePng();
    const TexturePtr button = Texture::Load(file);
    const TexturePtr backdrop = Texture::Solid(50, 50, {1, 1, 1, 1});
    auto renderer = Renderer::Offscreen(100, 50);
    auto frames = [&](const DrawList& list, long count) {
        for (long i = 0; i < count; ++i) renderer->Render(list);
    };
    frames(Row({backdrop, button}, 50), 1);
    EXPECT_TRUE(button->hasPixels());
    frames(Row({backdrop, button}, 50), Renderer::kFramesKeptUnlisted + Renderer::kSweepEveryUnchanged);
    EXPECT_FALSE(button->hasPixels()) << "drawn from its GPU copy";

    frames(Row({backdrop}, 50), Renderer::kFramesKeptUnlisted + Renderer::kSweepEveryUnchanged);
    EXPECT_FALSE(button->hasPixels());
    EXPECT_FALSE(backdrop->ReleasePixels()) << "pixels made in memory stay";

    frames(Row({backdrop, button}, 50), 1);
    SDL_Surface* shot = renderer->ReadPixels();
    ASSERT_NE(shot, nullptr);
    Uint8 r = 0, g = 0, bl = 0;
    SDL_GetRGB(static_cast<Uint32*>(shot->pixels)[25 * shot->pitch / 4 + 75], shot->format, &r, &g, &bl);
    EXPECT_NEAR(g, 153, 2);
    EXPECT_NEAR(bl, 255, 2);
    SDL_FreeSurface(shot);
}

DrawQuad Fill(PixelRect at, Color color, int clip = -1) {
    DrawQuad quad;
    const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
    const float right = x + static_cast<float>(at.width), bottom = y + static_cast<float>(at.height);
    quad.corners = {Vector2{x, y}, {right, y}, {right, bottom}, {x, bottom}};
    quad.color = color;
    quad.clip = clip;
    return quad;
}

// A quad that a later opaque one paints over whole is left out; one that shows past the opaque
// quad's edge or past its clip is drawn, and the picture is what drawing everything gives.
TEST(RendererTest, WhatALaterOpaqueQuadCoversWholeIsNotDrawn) {
    auto renderer = Renderer::Offscreen(100, 100);
    ASSERT_NE(renderer, nullptr);
    DrawList list;
    list.clearColor = {0, 0, 0, 1};
    list.clips.push_back({0, 0, 40, 100});
    list.quads.push_back(Fill({10, 10, 50, 50}, {1, 0, 0, 0.5f}));  // under the blue one: hidden
    list.quads.push_back(Fill({60, 10, 30, 30}, {0, 1, 0, 0.5f}));  // half past its edge
    list.quads.push_back(Fill({10, 70, 50, 20}, {1, 1, 0, 0.5f}));  // past the clipped white one
    list.quads.push_back(Fill({0, 0, 80, 65}, {0, 0, 1, 1}));
    list.quads.push_back(Fill({0, 66, 100, 34}, {1, 1, 1, 1}, 0));
    ASSERT_TRUE(renderer->Render(list));
    EXPECT_EQ(renderer->quadsDrawn(), 4);
    SDL_Surface* shot = renderer->ReadPixels();
    ASSERT_NE(shot, nullptr);
    auto at = [shot](int x, int y) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x], shot->format, &r, &g, &b);
        return std::array<int, 3>{r, g, b};
    };
    EXPECT_EQ(at(30, 30), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(at(85, 20)[1], 128);
    EXPECT_EQ(at(30, 80), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(at(50, 80)[0], 128);
    SDL_FreeSurface(shot);
}

DrawQuad Picture(const TexturePtr& texture, SDL_FRect at, int clip = -1) {
    DrawQuad quad;
    quad.texture = texture;
    quad.srcWidth = static_cast<float>(texture->width());
    quad.srcHeight = static_cast<float>(texture->height());
    const float right = at.x + at.w, bottom = at.y + at.h;
    quad.corners = {Vector2{at.x, at.y}, {right, at.y}, {right, bottom}, {at.x, bottom}};
    quad.clip = clip;
    return quad;
}

// What shows around a zoomed picture is what drawing everything shows, with pixels of an earlier
// frame below to show through anything left undrawn: the translucent backing's half-pixel row
// above the picture, the view's row that SDL leaves below the picture's edge at half a pixel, the
// background beside them, at pans of a fraction of a pixel that redraw only a part. Drawing
// everything is the same list with a picture not quite opaque, whose one translucent pixel lies
// far outside the part shown.
TEST(RendererTest, WhatShowsBesideAnOpaquePictureIsWhatDrawingEverythingShows) {
    const TexturePtr opaque = LevelPicture(1080, 720), almost = LevelPicture(1080, 720, 254);
    ASSERT_TRUE(opaque->opaque());
    ASSERT_FALSE(almost->opaque());
    const TexturePtr background = LevelPicture(540, 960), separator = LevelPicture(1080, 24);
    std::vector<Color> tint;
    for (int i = 0; i < 240 * 120; ++i) tint.push_back({(i % 240) / 240.0f, 0.5f, (i / 240) / 120.0f, 0.5f});
    const TexturePtr backing = Texture::FromPixels(240, 120, tint);
    auto frame = [&](const TexturePtr& picture, float pan) {
        DrawList list;
        list.clips.push_back({0, 58, 540, 360});
        list.quads.push_back(Picture(background, {0, 0, 540, 960}));
        list.quads.push_back(Fill({0, 58, 540, 359}, {0.1f, 0.1f, 0.1f, 1}));
        list.quads.push_back(Picture(backing, {0, 57.5f, 540, 360}));
        list.quads.push_back(Picture(picture, {-82.8999f + pan, -53.0331f, 705.7999f, 470.5331f}, 0));
        list.quads.push_back(Picture(separator, {0, 417.5f, 540, 10}));
        return list;
    };
    std::unique_ptr<Renderer> culling = Renderer::Offscreen(540, 960),
                              everything = Renderer::Offscreen(540, 960);
    ASSERT_NE(culling, nullptr);
    ASSERT_NE(everything, nullptr);
    DrawList earlier;
    earlier.quads.push_back(Fill({0, 0, 540, 960}, {1, 0, 1, 1}));
    culling->Render(earlier);
    everything->Render(earlier);
    for (float pan : {0.0f, 3.3f, -7.71f}) {
        ASSERT_TRUE(culling->Render(frame(opaque, pan)));
        ASSERT_TRUE(everything->Render(frame(almost, pan)));
        SDL_Surface* shown = culling->ReadPixels();
        SDL_Surface* expected = everything->ReadPixels();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(expected, nullptr);
        long different = 0;
        for (int i = 0; i < shown->w * shown->h; ++i) {
            // Only the colour shows; SDL's blend of the almost opaque picture keeps what lies below's alpha.
            different +=
                ((static_cast<Uint32*>(shown->pixels)[i] ^ static_cast<Uint32*>(expected->pixels)[i]) &
                 0x00ffffffu) != 0;
        }
        EXPECT_EQ(different, 0) << "pan " << pan;
        SDL_FreeSurface(shown);
        SDL_FreeSurface(expected);
    }
}

TEST(RendererTest, ScreenshotIsWrittenAsPng) {
    Log::SetEcho(false);
    Application app({.headless = true, .width = 120, .height = 200});
    app.engine().scenes().Register("Golden", BuildScene);
    app.engine().scenes().LoadScene("Golden");
    app.Step();
    fs::path dir = fs::temp_directory_path() / ("sw-shot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_TRUE(app.SaveScreenshot((dir / "shot.png").string()));
    SDL_Surface* read = IMG_Load((dir / "shot.png").string().c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 120);
    EXPECT_EQ(read->h, 200);
    SDL_FreeSurface(read);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
