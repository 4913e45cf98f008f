// A text in a layout rectangle: content, size in canvas units, colour, alignment, wrapping and a
// bold style. A text too big for its rectangle is drawn smaller, down to a least size, so it never
// runs past it. The pixels are made once and kept until content, size, style, rectangle or the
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

// The size a text is drawn at and whether it fits its rectangle there: every line within the
// width, all lines within the height, and no word cut for want of room.
struct TextFit {
    int pixelSize = 0;
    Vector2 size;
    bool fits = true;
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    Text(const Text& other);
    SW_CLONEABLE(Text)

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Assign(text_, std::move(value)); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float value) { Assign(fontSize_, value); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value) { Assign(alignment_, value); }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value) { Assign(fontStyle_, value); }
    // Lines break at the rectangle's width; otherwise only at line feeds.
    bool wrap() const { return wrap_; }
    void SetWrap(bool value) { Assign(wrap_, value); }
    // Shrink to fit the rectangle (best fit), never below `minFontSize`.
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool value) { Assign(bestFit_, value); }
    float minFontSize() const { return minFontSize_; }
    void SetMinFontSize(float value) { Assign(minFontSize_, value); }

    // Where the text lands for an output of `pixelsPerUnit` pixels per canvas unit; `size` is in
    // canvas units. A text without a rectangle or content fits.
    TextFit FitIn(TextRasterizer& rasterizer, float pixelsPerUnit) const;

    // The rasterised size in canvas units from the last drawn frame (0, 0 before it).
    Vector2 renderedSize() const { return renderedSize_; }
    void AddDrawCommands(UiDrawList& list) const override;

  private:
    // What the fitted size depends on.
    struct FitKey {
        std::string text;
        float fontSize = 0;
        float minFontSize = 0;
        bool bestFit = false;
        bool bold = false;
        bool wrap = false;
        int boxWidth = 0;
        int boxHeight = 0;
        friend bool operator==(const FitKey&, const FitKey&) = default;
    };
    TextRequest RequestAt(int pixelSize, int boxWidth) const;
    FitKey KeyFor(float pixelsPerUnit) const;

    float fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    FontStyle fontStyle_ = FontStyle::Normal;
    bool wrap_ = true;
    bool bestFit_ = true;
    float minFontSize_ = 20;
    std::string text_;
    mutable FitKey fitKey_;
    mutable TextFit fit_;
    mutable TextRequest cachedRequest_;
    mutable TexturePtr cached_;
    mutable Vector2 renderedSize_;
};

}  // namespace engine
