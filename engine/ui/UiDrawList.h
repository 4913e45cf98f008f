// What a graphic draws with: quads in its own local space, turned into output pixels with the
// current transform and clip, culled when they fall outside.
#pragma once

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class UiDrawList {
  public:
    UiDrawList(DrawList& out, TextRasterizer& text, int outputWidth, int outputHeight)
        : out_(out), text_(text), outputWidth_(outputWidth), outputHeight_(outputHeight) {}

    // Set by the tree walk before each graphic draws.
    void SetTransform(const Affine2D& localToPixels) { localToPixels_ = localToPixels; }
    void SetClip(int clip) { clip_ = clip; }
    void SetPixelsPerUnit(float value) { pixelsPerUnit_ = value; }
    int clip() const { return clip_; }
    // Output pixels per canvas unit, for crisp text.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    void AddRect(const Rect& local, Color color);
    // `srcX`.. name a rectangle of the texture in pixels from its top-left corner.
    void AddTexture(const TexturePtr& texture, float srcX, float srcY, float srcWidth, float srcHeight,
                    const Rect& local, Color color);
    // A clip rectangle for the children of a mask: the mask's local rectangle's pixel bounds, inside
    // the current clip. Returns its index.
    int PushClip(const Rect& local);

    TextRasterizer& text() { return text_; }

  private:
    void Add(DrawQuad quad, const Rect& local);

    DrawList& out_;
    TextRasterizer& text_;
    int outputWidth_;
    int outputHeight_;
    Affine2D localToPixels_;
    int clip_ = -1;
    float pixelsPerUnit_ = 1;
};

}  // namespace engine
