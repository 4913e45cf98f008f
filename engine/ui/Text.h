// A text in a layout rectangle: content, size in canvas units, colour, alignment, wrapping and a
// bold style. The pixels are made once and kept until content, size, style, wrapping width or the
// window's scale change; colour and movement never make them again.
#pragma once

#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    Text(const Text& other);
    SW_CLONEABLE(Text)

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    // Lines break at the rectangle's width; otherwise only at line feeds.
    bool wrap = true;

    // The rasterised size in canvas units from the last drawn frame (0, 0 before it).
    Vector2 renderedSize() const { return renderedSize_; }
    void AddDrawCommands(UiDrawList& list) const override;

  private:
    std::string text_;
    mutable TextRequest cachedRequest_;
    mutable TexturePtr cached_;
    mutable Vector2 renderedSize_;
};

}  // namespace engine
