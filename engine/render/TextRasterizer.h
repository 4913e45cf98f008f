// Turns text into white pixels (tinted when drawn) with SDL_ttf. Fonts are found through
// fontconfig: DejaVu Sans for Latin and Cyrillic, Noto Sans CJK for text with Chinese, Japanese
// or Korean characters. Lines break where the Unicode line-breaking rules allow (ICU), so a word
// stays whole and Japanese punctuation never starts a line.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;
struct UBreakIterator;

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextRequest {
    std::string text;
    int pixelSize = 16;
    bool bold = false;
    // Lines break at this many pixels; 0 breaks only at line feeds.
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;
    friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

// One line: bytes [begin, end) of the text, trailing spaces left out, and its width in pixels.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    int width = 0;
};

// A place where a line may end.
struct LineBreak {
    size_t at = 0;
    // A line feed ends the line here whatever room is left.
    bool mandatory = false;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    // Whether a run with no break opportunity was wider than the wrapping width and was cut
    // between characters: the text does not fit at this size.
    bool splitRun = false;
};

class TextRasterizer {
  public:
    TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;
    ~TextRasterizer();

    // None for empty text or when no font can be opened.
    TexturePtr Rasterize(const TextRequest& request);
    // Where the lines of `request` break and how much room they take, without drawing them; an
    // empty layout for empty text or when no font can be opened.
    TextLayout Layout(const TextRequest& request);
    // How many texts were turned into pixels so far: caches are checked against it.
    long rasterizations() const { return rasterizations_; }

    static bool NeedsCjkFont(const std::string& utf8);

  private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        long lastUse = 0;
    };
    // Fitting a text tries several sizes; each size keeps its own face and glyph cache, and the
    // least recently used face closes past this many.
    static constexpr size_t kMaxOpenFonts = 32;
    TTF_Font* FontFor(bool cjk, bool bold, int pixelSize);
    TextLayout LayoutWith(TTF_Font* font, const TextRequest& request);
    TextLayout BalancedLayout(TTF_Font* font, const TextRequest& request);
    static TextLayout Fill(TTF_Font* font, const std::string& text, const std::vector<LineBreak>& breaks,
                           int wrapWidth);

    std::map<std::pair<std::string, int>, OpenFont> fonts_;
    long uses_ = 0;
    UBreakIterator* lineBreaks_ = nullptr;
    long rasterizations_ = 0;
};

}  // namespace engine
