// The interface's part of the frame: routes pointer input at the frame's start, fits canvases and
// runs layout groups in the layout step, and draws every interface tree (then immediate-mode
// labels) in the draw step. An unchanged picture is not drawn again, and a frame in which nothing
// marked the engine changed (see Engine::MarkChanged), the view stayed and no label was queued
// neither lays out nor builds a draw list.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Camera;
class Engine;
class GameObject;
class Input;
class Renderer;
class UiDrawList;

class UiSystem : public FrameSystem {
  public:
    // `renderer` may be none (nothing is drawn, layout and input still run).
    UiSystem(Engine& engine, Input& input, Camera& camera, Renderer* renderer);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    ~UiSystem() override;
    // The system of the running game: the one its owner made current, none once it is cleared.
    static UiSystem* Current();
    // Its owner makes a system current and clears it (none) before the system ends; a system that
    // ends while current clears it itself.
    static void SetCurrent(UiSystem* ui);

    void BeginFrame() override;
    void Layout() override;
    void Draw() override;

    // Builds this frame's picture without drawing it.
    void BuildDrawList(DrawList& out);
    long drawListsBuilt() const { return drawListsBuilt_; }
    const DrawList& lastDrawList() const { return list_; }
    // Whether the last Draw changed the picture.
    bool lastFrameDrawn() const { return lastFrameDrawn_; }

    void QueueLabel(Vector2 screenTopLeft, const std::string& text, int pixelSize, Color color);

    EventSystem& events() { return events_; }
    TextRasterizer& text() { return text_; }
    Color clearColor{0.1f, 0.1f, 0.12f, 1};

  private:
    // What the picture depends on besides the engine's objects.
    struct View {
        int pixelWidth = 0;
        int pixelHeight = 0;
        float orthographicSize = 0;
        Vector2 position;
        Color clearColor;
        friend bool operator==(const View&, const View&) = default;
    };
    struct Label {
        Vector2 topLeft;
        std::string text;
        int pixelSize;
        Color color;
    };
    View CurrentView() const;
    // Nothing changed since the last list was built, and the layout before it had settled.
    bool Unchanged() const;
    void LayoutTree(GameObject& object);
    void DrawTree(GameObject& object, const Affine2D& parentWorld, UiDrawList& list);
    void RunGuiHandlers();
    void AddLabels(DrawList& out);

    Engine& engine_;
    Input& input_;
    Camera& camera_;
    Renderer* renderer_;
    TextRasterizer text_;
    EventSystem events_;
    DrawList list_;
    bool lastFrameDrawn_ = false;
    long drawListsBuilt_ = 0;
    bool built_ = false;
    uint64_t builtAt_ = 0;
    View builtView_;
    // A layout pass that moved anything runs again in the next frame: a group may have sized what
    // an earlier group already placed.
    bool layoutSettled_ = false;
    std::vector<Ref<Component>> guiHandlers_;
    bool guiHandlersFound_ = false;
    uint64_t guiHandlersAt_ = 0;
    std::vector<Label> labels_;
    // Label pixels by their text and size; those not used in a frame are dropped.
    std::map<std::pair<std::string, int>, TexturePtr> labelCache_;
};

}  // namespace engine
