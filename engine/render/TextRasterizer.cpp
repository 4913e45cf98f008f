#include "engine/render/TextRasterizer.h"

#include <cstdint>
#include <fontconfig/fontconfig.h>

#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile MatchFont(const std::string& pattern) {
    FontFile found;
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!query) return found;
    FcConfigSubstitute(nullptr, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, query, &result);
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            found.path = reinterpret_cast<char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(query);
    return found;
}

const FontFile& FontFileFor(bool cjk, bool bold) {
    static const FontFile files[4] = {MatchFont("DejaVu Sans"), MatchFont("DejaVu Sans:bold"),
                                      MatchFont("Noto Sans CJK JP"), MatchFont("Noto Sans CJK JP:bold")};
    return files[(cjk ? 2 : 0) + (bold ? 1 : 0)];
}

uint32_t NextCodePoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[k])); };
    uint32_t c = byte(i);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (byte(i) & 0x3F);
    return cp;
}

bool IsCjk(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

}  // namespace

TextRasterizer::TextRasterizer() {
    if (TTF_Init() != 0) Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

bool TextRasterizer::NeedsCjkFont(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        if (IsCjk(NextCodePoint(utf8, i))) return true;
    }
    return false;
}

TTF_Font* TextRasterizer::FontFor(bool cjk, bool bold, int pixelSize) {
    const FontFile& file = FontFileFor(cjk, bold);
    if (file.path.empty()) return nullptr;
    auto key = std::make_pair(file.path + "#" + std::to_string(file.index), pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    if (!font) {
        Log::Error("Cannot open the font '" + file.path + "': " + TTF_GetError());
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

TexturePtr TextRasterizer::Rasterize(const TextRequest& request) {
    if (request.text.empty() || request.pixelSize <= 0) return nullptr;
    TTF_Font* font = FontFor(NeedsCjkFont(request.text), request.bold, request.pixelSize);
    if (!font) return nullptr;
    int align = request.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                : request.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_LEFT;
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(0, request.wrapWidth)));
    ++rasterizations_;
    if (!surface) {
        Log::Error(std::string("Cannot draw a text: ") + TTF_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(surface);
}

}  // namespace engine
