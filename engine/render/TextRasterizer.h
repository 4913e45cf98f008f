// Turns text into white pixels (tinted when drawn) with SDL_ttf. Fonts are found through
// fontconfig: DejaVu Sans for Latin and Cyrillic, Noto Sans CJK for text with Chinese, Japanese
// or Korean characters.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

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

class TextRasterizer {
  public:
    TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;
    ~TextRasterizer();

    // None for empty text or when no font can be opened.
    TexturePtr Rasterize(const TextRequest& request);
    // How many texts were turned into pixels so far: caches are checked against it.
    long rasterizations() const { return rasterizations_; }

    static bool NeedsCjkFont(const std::string& utf8);

  private:
    TTF_Font* FontFor(bool cjk, bool bold, int pixelSize);

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    long rasterizations_ = 0;
};

}  // namespace engine
