/*
 * Builds a demo scene of two pictures that move together, a scrolling number grid, a slide-in
 * alert, a row of buttons and a frame time readout. Small helpers create the interface objects,
 * and BuildDemo puts them together and connects the button clicks. A click goes through Bounce,
 * which animates the button and runs the real work when that animation completes. The click
 * handlers keep references and pointers to scene objects, so those objects have to live as long as
 * the buttons that use them.
 */
#include "engine/app/DemoScene.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL2/SDL.h>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/PinchZoom.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The first packaged picture of the generated content, if any was generated.
std::string FindPicture() {
    // The error code overloads report a missing or unreadable folder instead of throwing, so the
    // result is then an empty string and LoadPicture draws its own picture.
    std::error_code error;
    fs::path folder = fs::path(SPOTWELL_CONTENT_DIR) / "packaged" / "Images";
    if (!fs::is_directory(folder, error)) return {};
    // Directory order is unspecified, so which picture comes first can differ between machines.
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() == ".png") return it->path().string();
    }
    return {};
}

// Without generated content, a drawn stand-in: soft bands and a grid of dots, so zoom shows.
SpritePtr DrawnPicture() {
    constexpr int kWidth = 512, kHeight = 320;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Each 32-pixel tile has a dot of radius 6 around its point (16, 16). In the row
            // through the centre, x = 53 gives 21 - 16 = 5 and 25 < 36, so it is inside; x = 54
            // gives 36 and is outside.
            bool dot = (x % 32 - 16) * (x % 32 - 16) + (y % 32 - 16) * (y % 32 - 16) < 36;
            // Red runs from 80 to 199 across the picture and green from 140 to 219 down it, so
            // neither leaves the range of a byte.
            Uint8 r = static_cast<Uint8>(80 + 120 * x / kWidth),
                  g = static_cast<Uint8>(140 + 80 * y / kHeight), b = 200;
            if (dot) r = g = b = 250;
            // The pitch is in bytes and may include padding, so a row's step in 4-byte pixels
            // comes from it and not from the width.
            pixels[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, r, g, b, 255);
        }
    }
    return Sprite::FromTexture(std::make_shared<Texture>(s), "Drawn");
}

// The drawn picture is used both when no file is found and when the file found gives no sprite.
SpritePtr LoadPicture() {
    static SpriteLibrary library;
    std::string path = FindPicture();
    SpritePtr sprite = path.empty() ? nullptr : library.Load(path);
    return sprite ? sprite : DrawnPicture();
}

Image& Panel(GameObject& parent, const char* name, Vector2 size, Vector2 at, Color color) {
    RectTransform& rect = CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(at);
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
}

// The text is stretched over its parent and centred, so the parent's size alone decides where it
// sits. NumberCell finds the object by the name "Text", so the two must change together.
Text& Label(GameObject& parent, const std::string& content, float size, Color color) {
    RectTransform& rect = Stretch(CreateUiObject(parent, "Text"));
    Text& text = rect.gameObject().AddComponent<Text>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(color);
    return text;
}

// Copies the place and zoom of the picture the finger is on to the other one.
class MirroredZoom : public Component {
  public:
    ScrollRect* top = nullptr;
    ScrollRect* bottom = nullptr;

  protected:
    // While a pointer is held, the view under it drives; anywhere outside the bottom view, the top
    // one does. On release the link stays in place, so later movement of the driver is still
    // copied.
    void Update() override {
        const Input* input = Input::Current();
        const Camera* camera = Camera::Main();
        if (!input || !camera || !top || !bottom || !input->primaryHeld()) return;
        bool bottomDrives =
            camera->RectangleContainsScreenPoint(*bottom->viewport(), input->primaryPosition());
        ScrollRect* driver = bottomDrives ? bottom : top;
        ScrollRect* follower = bottomDrives ? top : bottom;
        // The opposite link goes first, so the two views never copy to each other at the same
        // time.
        follower->onValueChanged.RemoveAll(this);
        // This runs each frame of a hold, and the count keeps the handler from being added again.
        // Another subscriber on the driver would also stop the link from being made.
        if (driver->onValueChanged.SubscriberCount() == 0) {
            driver->onValueChanged.Add(
                [driver, follower](Vector2) { Copy(*driver->content(), *follower->content()); }, this);
        }
    }

  private:
    // Copies whole values rather than changes, so the follower cannot drift and catches up at the
    // first event. This relies on both contents having the same size, as Picture gives them.
    static void Copy(RectTransform& from, RectTransform& to) {
        to.transform().SetLocalPosition(from.transform().localPosition());
        to.transform().SetLocalScale(from.transform().localScale());
        to.SetAnchoredPosition(from.anchoredPosition());
        to.SetPivot(from.pivot());
    }
};

// The outer panel is the window that clips, and the child of equal size carries the sprite, so an
// unzoomed picture fills its window.
ScrollRect& Picture(GameObject& canvas, const char* name, Vector2 at, const SpritePtr& sprite) {
    Image& view = Panel(canvas, name, {1000, 560}, at, {0.15f, 0.15f, 0.18f, 1});
    view.gameObject().AddComponent<RectMask>();
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    Image& content = Panel(view.gameObject(), "Content", {1000, 560}, {0, 0}, {1, 1, 1, 1});
    content.SetSprite(sprite);
    scroll.SetContent(content.rectTransform());
    // Sits on the same object as the ScrollRect; the Zoom and Reset handlers look it up there and
    // use the result without a null test.
    PinchZoom& zoom = view.gameObject().AddComponent<PinchZoom>();
    zoom.maxZoom = 5;
    return scroll;
}

struct NumberCell : CellViews {
    Text* number = nullptr;
    Image* face = nullptr;
    void CollectViews() override {
        number = Find<Text>("Text");
        face = root->GetComponent<Image>();
    }
};

class NumberGrid : public GridAdapter<int, NumberCell> {
  protected:
    // The shade depends on the last digit, so colours repeat every ten numbers. For 7 it is 0.55 +
    // 0.28 = 0.83 and blue is 1 - 0.415 = 0.585; the highest shade, for a last digit of 9, is
    // 0.91.
    void UpdateCellViewsHolder(NumberCell& cell) override {
        int n = Data[static_cast<size_t>(cell.itemIndex)];
        cell.number->SetText(std::to_string(n));
        float shade = 0.55f + 0.04f * static_cast<float>(n % 10);
        cell.face->SetColor({shade, 0.75f, 1.0f - shade / 2, 1});
    }
};

void Grid(GameObject& canvas) {
    Image& view = Panel(canvas, "Grid", {1000, 500}, {0, -540}, {0.92f, 0.92f, 0.95f, 1});
    view.gameObject().AddComponent<RectMask>();
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    RectTransform& content = CreateUiObject(view.gameObject(), "Content");
    scroll.SetContent(&content);
    // The template starts with an empty caption, and UpdateCellViewsHolder writes the number into
    // a cell.
    Image& cell = Panel(view.gameObject(), "Cell", {150, 150}, {0, 0}, {1, 1, 1, 1});
    Label(cell.gameObject(), "", 56, {0.1f, 0.1f, 0.2f, 1});
    NumberGrid& grid = view.gameObject().AddComponent<NumberGrid>();
    grid.SetCellTemplate(&cell.gameObject());
    grid.cellSize = {150, 150};
    grid.spacing = {16, 16};
    // Five cells and four gaps take 5 * 150 + 4 * 16 = 814 of the view's 1000 units. The 60
    // numbers make 12 rows, far taller than the view's 500, so the grid scrolls vertically.
    grid.columns = 5;
    grid.padding = {0, 0, 16, 16};
    std::vector<int> numbers;
    for (int i = 1; i <= 60; ++i) numbers.push_back(i);
    grid.Data.ResetItems(numbers);
}

// Grows to 1.3 in 0.1 s and settles back in 0.6 s before the work is done.
void Bounce(GameObject& button, std::function<void()> work) {
    // A click during the animation is dropped, so the work is not started twice and the button
    // does not grow from a half-finished scale. The work runs about 0.7 s of game time after the
    // click.
    if (Tween::IsTweening(button)) return;
    Tween::Scale(button, {1.3f, 1.3f, 1}, 0.1f).SetEase(Ease::OutQuad).SetOnComplete([&button, work] {
        Tween::Scale(button, {1, 1, 1}, 0.6f).SetEase(Ease::OutElastic).SetOnComplete(work);
    });
}

Button& ActionButton(GameObject& parent, const char* name, const std::string& caption, Vector2 at) {
    Image& face = Panel(parent, name, {300, 120}, at, {0.98f, 0.62f, 0.2f, 1});
    Label(face.gameObject(), caption, 50, {1, 1, 1, 1}).SetFontStyle(FontStyle::Bold);
    return face.gameObject().AddComponent<Button>();
}

// The slide-in alert, parked above the canvas until shown.
RectTransform& Alert(GameObject& canvas) {
    Image& panel = Panel(canvas, "AlertPanel", {800, 420}, {0, 1400}, {0.2f, 0.22f, 0.3f, 0.96f});
    RectTransform& message = CreateUiObject(panel.gameObject(), "Message", {700, 200});
    message.SetAnchoredPosition({0, 70});
    Text& text = message.gameObject().AddComponent<Text>();
    text.SetText("Five differences hide in the lower picture.");
    text.SetFontSize(46);
    text.SetAlignment(TextAnchor::MiddleCenter);
    Button& ok = ActionButton(panel.gameObject(), "ButtonOk", "OK", {0, -120});
    RectTransform* rect = panel.rectTransform();
    // Closing slides the panel back to the height of 1400 at which it was created; the two values
    // belong together.
    ok.onClick.Add([&ok, rect] {
        Bounce(ok.gameObject(), [rect] {
            Tween::MoveAnchored(*rect, {0, 1400}, 0.35f).SetEase(Ease::InQuad);
        });
    });
    return *rect;
}

// Frame time in the top-left corner, drawn immediate-mode over everything.
class FrameTimeLabel : public Component, public IGuiHandler {
  public:
    void OnGUI() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        // Moves a tenth of the way to the new frame time at each call, so one 50 ms frame lifts a
        // reading of 16.7 ms only to 20 ms. Unscaled time keeps the reading independent of the
        // time scale.
        smoothed_ += (engine().time().unscaledDeltaTime - smoothed_) * 0.1f;
        char text[48];
        std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", smoothed_ * 1000,
                      smoothed_ > 0 ? 1 / smoothed_ : 0.0f);
        // The y axis points up, so the height less 8 lies just under the top edge. The text size
        // follows the output: 16 for a height of 960.
        Gui::Label({8, static_cast<float>(camera->pixelHeight()) - 8}, text, camera->pixelHeight() / 60);
    }

  private:
    // Starting at a 60 fps frame spares the label a slow climb from zero.
    float smoothed_ = 1.0f / 60;
};

void BuildDemo(Engine& engine) {
    GameObject& canvas = CreateCanvas(engine);
    Stretch(*Panel(canvas, "Background", {0, 0}, {0, 0}, {0.97f, 0.94f, 0.88f, 1}).rectTransform());
    RectTransform& title = CreateUiObject(canvas, "Title", {1000, 120});
    // Anchored to the middle of the top edge, so the title stays 90 units below it when the canvas
    // changes its height; the button bar is tied to the bottom edge in the same way.
    title.SetAnchors({0.5f, 1}, {0.5f, 1});
    title.SetAnchoredPosition({0, -90});
    Label(title.gameObject(), "Spot the difference", 72, {0.25f, 0.15f, 0.35f, 1})
        .SetFontStyle(FontStyle::Bold);

    SpritePtr picture = LoadPicture();
    ScrollRect& top = Picture(canvas, "PictureTop", {0, 520}, picture);
    ScrollRect& bottom = Picture(canvas, "PictureBottom", {0, -60}, picture);
    MirroredZoom& mirror = canvas.AddComponent<MirroredZoom>();
    // The component's Update does nothing until both views are set.
    mirror.top = &top;
    mirror.bottom = &bottom;

    Grid(canvas);
    RectTransform& alert = Alert(canvas);
    RectTransform& bar = CreateUiObject(canvas, "Buttons", {1000, 140});
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    bar.SetAnchoredPosition({0, 100});
    Button& zoom = ActionButton(bar.gameObject(), "ButtonZoom", "Zoom", {-340, 0});
    // Capturing these references by reference binds to the scene objects themselves, so the
    // handler stays valid after BuildDemo returns.
    zoom.onClick.Add([&zoom, &top, &bottom] {
        Bounce(zoom.gameObject(), [&top, &bottom] {
            // Both views get the same call, so they stay alike without a pointer having to be held
            // on one of them.
            for (ScrollRect* view : {&bottom, &top}) {
                PinchZoom* control = view->gameObject().GetComponent<PinchZoom>();
                // At the limit of 5 that Picture sets, a press zooms out instead of in, so the
                // button keeps having an effect.
                if (control->currentZoom() >= control->maxZoom) {
                    control->ZoomOut({0.5f, 0.25f}, 2, 0.1f);
                } else {
                    control->ZoomIn({0.5f, 0.25f}, 2, 0.1f);
                }
            }
        });
    });
    Button& show = ActionButton(bar.gameObject(), "ButtonAlert", "Alert", {0, 0});
    show.onClick.Add([&show, &alert] {
        Bounce(show.gameObject(), [&alert] {
            // The button bar was created after the alert, so the alert is moved to the end of its
            // siblings to appear over the buttons.
            alert.gameObject().SetAsLastSibling();
            Tween::MoveAnchored(alert, {0, 0}, 0.45f).SetEase(Ease::OutBack);
        });
    });
    Button& reset = ActionButton(bar.gameObject(), "ButtonReset", "Reset", {340, 0});
    reset.onClick.Add([&reset, &top, &bottom] {
        Bounce(reset.gameObject(), [&top, &bottom] {
            for (ScrollRect* view : {&bottom, &top})
                view->gameObject().GetComponent<PinchZoom>()->ZoomOut({0.5f, 0.5f}, 10, 0);
        });
    });
    canvas.AddComponent<FrameTimeLabel>();
}

}  // namespace

// Only stores the builder under its name; the objects are made when the scene "Demo" is loaded.
void RegisterUiDemoScene(Engine& engine) { engine.scenes().Register("Demo", BuildDemo); }

}  // namespace engine
