/*
 * Runs the interface's frame: BeginFrame feeds input to the events, Layout fits and arranges the
 * canvases, and Draw turns the trees and queued labels into a draw list for the renderer. Layout
 * belongs before Draw, which reads the placed rectangles and layoutSettled_. Both skip their work
 * while the engine's change count and the camera's view equal those of the last build. Gui::Label
 * reaches the system through one shared pointer, set by SetCurrent.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {
UiSystem* currentUi = nullptr;
}  // namespace

UiSystem::UiSystem(Engine& engine, Input& input, Camera& camera, Renderer* renderer)
    : engine_(engine), input_(input), camera_(camera), renderer_(renderer), events_(engine, camera) {}

UiSystem::~UiSystem() {
    // Another system may have become current since, and its entry must stay.
    if (currentUi == this) currentUi = nullptr;
}

UiSystem* UiSystem::Current() { return currentUi; }

void UiSystem::SetCurrent(UiSystem* ui) { currentUi = ui; }

void Gui::Label(Vector2 screenTopLeft, const std::string& text, int pixelSize, Color color) {
    if (UiSystem* ui = UiSystem::Current()) ui->QueueLabel(screenTopLeft, text, pixelSize, color);
}

void UiSystem::QueueLabel(Vector2 screenTopLeft, const std::string& text, int pixelSize, Color color) {
    labels_.push_back({screenTopLeft, text, pixelSize, color});
}

void UiSystem::BeginFrame() { events_.Process(input_); }

UiSystem::View UiSystem::CurrentView() const {
    return {camera_.pixelWidth(), camera_.pixelHeight(), camera_.orthographicSize, camera_.position,
            clearColor};
}

// Holds only if a list was built, the last layout pass changed nothing, and neither the change
// count nor the view has moved since that build.
bool UiSystem::Unchanged() const {
    return built_ && layoutSettled_ && engine_.changeCount() == builtAt_ && CurrentView() == builtView_;
}

void UiSystem::Layout() {
    if (Unchanged()) return;
    const uint64_t before = engine_.changeCount();
    for (Canvas* canvas : FindCanvases(engine_)) {
        canvas->Fit(camera_.pixelWidth(), camera_.pixelHeight());
        LayoutTree(canvas->gameObject());
    }
    // If placing things moved the count, another pass may still be needed, as when a parent's size
    // depends on a child placed later. The flag then stays false, and the next Layout runs again.
    layoutSettled_ = engine_.changeCount() == before;
}

// Parents first: a group sizes its children before their own groups place theirs.
void UiSystem::LayoutTree(GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->enabled()) group->SetLayout();
    }
    // Runs after the object's own groups and before the children's layouts.
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->SetLayout();
    for (size_t i = 0; i < object.childCount(); ++i) LayoutTree(*object.GetChild(i));
}

void UiSystem::Draw() {
    // Comes before the test below because OnGUI may queue labels, which must count for this frame.
    RunGuiHandlers();
    // Labels last shown must leave the picture too.
    if (Unchanged() && labels_.empty() && labelCache_.empty()) {
        lastFrameDrawn_ = renderer_ && renderer_->RenderUnchanged();
        return;
    }
    DrawList next;
    BuildDrawList(next);
    list_ = std::move(next);
    built_ = true;
    builtAt_ = engine_.changeCount();
    builtView_ = CurrentView();
    lastFrameDrawn_ = renderer_ && renderer_->Render(list_);
}

void UiSystem::BuildDrawList(DrawList& out) {
    ++drawListsBuilt_;
    out.Clear();
    out.clearColor = clearColor;
    UiDrawList list(out, text_, camera_.pixelWidth(), camera_.pixelHeight());
    Affine2D toPixels = camera_.WorldToPixels();
    for (Canvas* canvas : FindCanvases(engine_)) {
        list.SetPixelsPerUnit(canvas->pixelsPerUnit());
        // Drops the clip left by the canvas before, so one letterbox does not cut the next canvas.
        list.SetClip(-1);
        // The bars beside a letterboxed canvas stay plain: nothing placed beyond its edge shows.
        if (canvas->letterboxed()) {
            // PushClip measures with the current transform, so the canvas's own must be set first.
            // DrawTree gets the plain toPixels, as it applies the local transform itself.
            list.SetTransform(toPixels * LocalTransformOf(canvas->gameObject()));
            list.SetClip(list.PushClip(canvas->rectTransform().rect()));
        }
        DrawTree(canvas->gameObject(), toPixels, list);
    }
    AddLabels(out);
}

void UiSystem::DrawTree(GameObject& object, const Affine2D& parentToPixels, UiDrawList& list) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    Affine2D toPixels = parentToPixels * LocalTransformOf(object);
    list.SetTransform(toPixels);
    for (const Graphic* g : object.GetComponents<Graphic>()) {
        if (g->enabled()) g->AddDrawCommands(list);
    }
    // Saved after the object's own graphics are drawn: a mask clips its children but not itself.
    // Restoring it at the end keeps the mask from reaching siblings.
    int clip = list.clip();
    auto* mask = object.GetComponent<RectMask>();
    auto* rect = object.GetComponent<RectTransform>();
    if (mask && mask->enabled() && rect) list.SetClip(list.PushClip(rect->rect()));
    for (size_t i = 0; i < object.childCount(); ++i) DrawTree(*object.GetChild(i), toPixels, list);
    list.SetClip(clip);
}

// The handlers are looked for again only after a change: one made, destroyed or activated marks it.
void UiSystem::RunGuiHandlers() {
    if (!guiHandlersFound_ || guiHandlersAt_ != engine_.changeCount()) {
        guiHandlers_.clear();
        for (const Scene* scene : engine_.LoadedScenes()) {
            for (const auto& root : scene->roots()) {
                for (Component* c : root->GetComponentsInChildren<Component>()) {
                    if (dynamic_cast<IGuiHandler*>(c)) guiHandlers_.push_back(RefTo(c));
                }
            }
        }
        guiHandlersFound_ = true;
        guiHandlersAt_ = engine_.changeCount();
    }
    for (const Ref<Component>& ref : guiHandlers_) {
        // The list holds references, and an earlier handler in this loop may have destroyed or
        // disabled a later one, so each is checked just before its call.
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) dynamic_cast<IGuiHandler*>(c)->OnGUI();
    }
}

void UiSystem::AddLabels(DrawList& out) {
    std::map<std::pair<std::string, int>, TexturePtr> used;
    for (const Label& label : labels_) {
        // Colour is not part of the key, so a label that only changes colour reuses its texture.
        auto key = std::make_pair(label.text, label.pixelSize);
        TexturePtr texture;
        if (auto it = labelCache_.find(key); it != labelCache_.end()) {
            texture = it->second;
        } else {
            texture = text_.Rasterize({label.text, label.pixelSize, false, 0, TextAlign::Left});
        }
        if (!texture) continue;
        used[key] = texture;
        float x = label.topLeft.x;
        // Label positions count upwards from the bottom of the screen, pixels downwards from the
        // top: with a height of 1920, a y of 1900 lands 20 pixels below the top.
        float y = static_cast<float>(camera_.pixelHeight()) - label.topLeft.y;
        float w = static_cast<float>(texture->width());
        float h = static_cast<float>(texture->height());
        DrawQuad quad;
        quad.texture = texture;
        quad.srcWidth = w;
        quad.srcHeight = h;
        // The same corner order as Corners in UiDrawList: top left, top right, bottom right,
        // bottom left.
        quad.corners = {Vector2{x, y}, Vector2{x + w, y}, Vector2{x + w, y + h}, Vector2{x, y + h}};
        quad.color = label.color;
        out.quads.push_back(std::move(quad));
    }
    // Keeps just the textures used this time. A label shown in one frame and gone in the next
    // forces one rebuild, which empties the cache, so the frame after can reuse the picture.
    labelCache_ = std::move(used);
    labels_.clear();
}

}  // namespace engine
