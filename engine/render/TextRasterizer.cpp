/*
 * Lays out a text in lines and draws them into one white surface whose alpha holds the glyphs. A
 * request picks a font by script, weight and size, LineBreaks lists the byte offsets where lines
 * may end, and Fill packs the text between them into lines. Layout reports the greedy result,
 * while Rasterize narrows it first through BalancedLayout, so both give the same number of lines
 * but the drawn width can be smaller. Open fonts and the ICU iterator are shared by all calls on
 * one object.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cstdint>
#include <fontconfig/fontconfig.h>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct FontFile {
    std::string path;
    int index = 0;
};

// Fontconfig answers with the closest font installed, which may be another family than the one
// asked for. The path stays empty when nothing matches.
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
        // The string belongs to the match, so it is copied before the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            found.path = reinterpret_cast<char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(query);
    return found;
}

const FontFile& FontFileFor(bool cjk, bool bold) {
    // Matched once, at the first call, for the whole process; bold CJK is entry 2 + 1 = 3.
    static const FontFile files[4] = {MatchFont("DejaVu Sans"), MatchFont("DejaVu Sans:bold"),
                                      MatchFont("Noto Sans CJK JP"), MatchFont("Noto Sans CJK JP:bold")};
    return files[(cjk ? 2 : 0) + (bold ? 1 : 0)];
}

// Decodes the UTF-8 character at `i`, which must be inside the text, and moves `i` past it. The
// bytes C3 A9 give extra = 1, then C3 & 1F = 3, then (3 << 6) | 29 = E9. A sequence cut off by the
// end of the text stops there, and a stray continuation byte counts as a character of its own.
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

bool IsDigit(uint32_t cp) { return (cp >= '0' && cp <= '9') || (cp >= 0xFF10 && cp <= 0xFF19); }

// A number and the Japanese counter after it ("5つ", "3回") read as one word, which the general
// rules would let a line split.
bool JoinsCounter(const std::string& text, size_t at) {
    if (at == 0 || at >= text.size()) return false;
    // Offsets count bytes, so step back over continuation bytes to the start of the character
    // before. In "5つ" the offset 1 has a digit before it and U+3064 after it, so the two are
    // joined.
    size_t before = at - 1;
    while (before > 0 && (static_cast<unsigned char>(text[before]) & 0xC0) == 0x80) --before;
    size_t after = at;
    return IsDigit(NextCodePoint(text, before)) && IsCjk(NextCodePoint(text, after));
}

// The places where a line may end, in order, the end of the text last. Without an iterator
// (ICU could not start) the only place is the end, and long lines are cut between characters.
std::vector<LineBreak> LineBreaks(UBreakIterator* iterator, const std::string& text) {
    std::vector<LineBreak> breaks;
    if (iterator) {
        UErrorCode status = U_ZERO_ERROR;
        UText* utf8 = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
        ubrk_setUText(iterator, utf8, &status);
        if (U_SUCCESS(status)) {
            // The iterator starts at offset 0 and ubrk_next moves first, so the start of the text
            // is never listed as a break.
            for (int32_t at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator))
                breaks.push_back({static_cast<size_t>(at), ubrk_getRuleStatus(iterator) >= UBRK_LINE_HARD});
        }
        utext_close(utf8);
    }
    // A mandatory break stays even between a digit and a CJK character.
    std::erase_if(breaks, [&](const LineBreak& b) { return !b.mandatory && JoinsCounter(text, b.at); });
    // Fill needs a break at the very end, or the text after the last one would not be measured
    // against the width.
    if (breaks.empty() || breaks.back().at != text.size()) breaks.push_back({text.size(), true});
    return breaks;
}

bool IsTrailingSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

size_t TrimEnd(const std::string& text, size_t begin, size_t end) {
    while (end > begin && IsTrailingSpace(text[end - 1])) --end;
    return end;
}

// Steps by code point, so a combining mark counts as a character of its own.
size_t NextCharacter(const std::string& text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

int Width(TTF_Font* font, const std::string& text, size_t begin, size_t end) {
    if (end <= begin) return 0;
    int width = 0;
    int height = 0;
    // The run is measured as a whole, not as a sum of characters, so kerning is counted.
    TTF_SizeUTF8(font, text.substr(begin, end - begin).c_str(), &width, &height);
    return width;
}

// The longest run of whole characters from `begin` that fits `width`, at least one character.
size_t CutToWidth(TTF_Font* font, const std::string& text, size_t begin, size_t limit, int width) {
    // The first character is taken even when it is too wide: Fill measures the same break again
    // after a cut and would never end if the cut did not advance.
    size_t cut = NextCharacter(text, begin);
    for (size_t next = NextCharacter(text, cut); cut < limit && next <= limit;
         next = NextCharacter(text, next)) {
        if (Width(font, text, begin, next) > width) break;
        cut = next;
    }
    return cut;
}

// Lines of a text are laid over one another by their coverage, so glyphs that reach into the
// next line's band are kept whole.
void CopyLine(SDL_Surface* line, SDL_Surface* target, int x, int y) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    for (int row = 0; row < argb->h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= target->h) continue;
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                             static_cast<ptrdiff_t>(row) * argb->pitch);
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                               static_cast<ptrdiff_t>(ty) * target->pitch);
        for (int column = 0; column < argb->w; ++column) {
            int tx = x + column;
            if (tx < 0 || tx >= target->w) continue;
            // The larger coverage wins where lines overlap: 0x40 laid over 0xC0 leaves 0xC0, so
            // the transparent part of a later line does not erase the one above.
            uint32_t alpha = std::max(from[column] >> 24, to[tx] >> 24);
            to[tx] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    SDL_FreeSurface(argb);
}

}  // namespace

TextRasterizer::TextRasterizer() {
    if (TTF_Init() != 0) Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    UErrorCode status = U_ZERO_ERROR;
    lineBreaks_ = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    if (U_FAILURE(status)) {
        Log::Error(std::string("Cannot start the line breaker: ") + u_errorName(status));
        // LineBreaks takes null as having no iterator, so texts are still drawn.
        lineBreaks_ = nullptr;
    }
}

TextRasterizer::~TextRasterizer() {
    if (lineBreaks_) ubrk_close(lineBreaks_);
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
    TTF_Quit();
}

bool TextRasterizer::NeedsCjkFont(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        // One such character moves the whole text to the CJK font; NextCodePoint advances the
        // index.
        if (IsCjk(NextCodePoint(utf8, i))) return true;
    }
    return false;
}

TTF_Font* TextRasterizer::FontFor(bool cjk, bool bold, int pixelSize) {
    const FontFile& file = FontFileFor(cjk, bold);
    if (file.path.empty()) return nullptr;
    // Keyed by the file found, so weights that resolve to the same face share one open font.
    auto key = std::make_pair(file.path + "#" + std::to_string(file.index), pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    if (!font) {
        Log::Error("Cannot open the font '" + file.path + "': " + TTF_GetError());
        return nullptr;
    }
    // The new font is already open here, so a failed opening costs no cached one. Closing the
    // oldest makes its pointer invalid: callers use a font within one call and do not keep it.
    if (fonts_.size() >= kMaxOpenFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    fonts_[key] = {font, ++uses_};
    return font;
}

TextLayout TextRasterizer::Layout(const TextRequest& request) {
    if (request.text.empty() || request.pixelSize <= 0) return {};
    TTF_Font* font = FontFor(NeedsCjkFont(request.text), request.bold, request.pixelSize);
    if (!font) return {};
    return LayoutWith(font, request);
}

// Greedy filling: each line takes as many break opportunities as fit the width.
TextLayout TextRasterizer::LayoutWith(TTF_Font* font, const TextRequest& request) {
    return Fill(font, request.text, LineBreaks(lineBreaks_, request.text), request.wrapWidth);
}

// The same number of lines at the narrowest width that keeps it, so the last line is not left
// with a word or two of its own.
TextLayout TextRasterizer::BalancedLayout(TTF_Font* font, const TextRequest& request) {
    // Found once and reused, since break places do not depend on the width tried.
    const std::vector<LineBreak> breaks = LineBreaks(lineBreaks_, request.text);
    TextLayout greedy = Fill(font, request.text, breaks, request.wrapWidth);
    // Nothing to balance without a wrapping width or with a single line; a text that had to be cut
    // keeps its greedy layout.
    if (request.wrapWidth <= 0 || greedy.lines.size() < 2 || greedy.splitRun) return greedy;
    int low = 1;
    int high = greedy.width;
    TextLayout best = greedy;
    // Halving works because a wider limit does not need more lines. With greedy.width = 300 the
    // first try is 150: if that takes an extra line or cuts a run, low becomes 151, otherwise high
    // becomes 150 and the try is kept. `best` thus holds the narrowest layout found so far.
    while (low < high) {
        int middle = (low + high) / 2;
        TextLayout tried = Fill(font, request.text, breaks, middle);
        if (!tried.splitRun && tried.lines.size() == greedy.lines.size()) {
            best = std::move(tried);
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return best;
}

TextLayout TextRasterizer::Fill(TTF_Font* font, const std::string& text, const std::vector<LineBreak>& breaks,
                                int wrapWidth) {
    TextLayout layout;
    size_t lineStart = 0;
    // The last break that fits on the current line, or npos while there is none.
    size_t fitEnd = std::string::npos;
    auto endLine = [&](size_t end) {
        size_t visibleEnd = TrimEnd(text, lineStart, end);
        layout.lines.push_back({lineStart, visibleEnd, Width(font, text, lineStart, visibleEnd)});
        // The next line starts at the break itself, past the spaces trimmed from this one.
        lineStart = end;
        fitEnd = std::string::npos;
    };
    // `k` advances only when its break fits; otherwise a line is closed and the same break is
    // measured again from the new start. Take "aaa bbb ccc" at 10 pixels a character, breaks at 4,
    // 8 and 11, and a width of 70: offset 8 fits with 70, offset 11 needs 110, so the line ends at
    // 8, and "ccc" then fits with 30.
    for (size_t k = 0; k < breaks.size();) {
        const LineBreak& next = breaks[k];
        int width = Width(font, text, lineStart, TrimEnd(text, lineStart, next.at));
        if (wrapWidth <= 0 || width <= wrapWidth) {
            fitEnd = next.at;
            if (next.mandatory) endLine(next.at);
            ++k;
        } else if (fitEnd != std::string::npos) {
            endLine(fitEnd);
        } else {
            layout.splitRun = true;
            endLine(CutToWidth(font, text, lineStart, next.at, wrapWidth));
        }
    }
    // The last break may be optional, which leaves its line open. After a final line feed nothing
    // is left, so no empty line is added.
    if (lineStart < text.size()) endLine(text.size());
    for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    if (!layout.lines.empty()) {
        // The last line takes its full font height, not the skip: 3 lines with a skip of 20 and a
        // height of 24 need 2 * 20 + 24 = 64.
        layout.height =
            TTF_FontLineSkip(font) * static_cast<int>(layout.lines.size() - 1) + TTF_FontHeight(font);
    }
    return layout;
}

TexturePtr TextRasterizer::Rasterize(const TextRequest& request) {
    if (request.text.empty() || request.pixelSize <= 0) return nullptr;
    TTF_Font* font = FontFor(NeedsCjkFont(request.text), request.bold, request.pixelSize);
    if (!font) return nullptr;
    const TextLayout layout = BalancedLayout(font, request);
    ++rasterizations_;
    // A text of spaces alone has width 0, so each side is at least one pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, layout.width), std::max(1, layout.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Cannot draw a text: ") + SDL_GetError());
        return nullptr;
    }
    // Transparent white: CopyLine keeps the larger alpha, so the surface must start at 0.
    SDL_FillRect(surface, nullptr, 0x00FFFFFFu);
    const int lineSkip = TTF_FontLineSkip(font);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // A blank line draws nothing but still counts in `i`, so the lines below keep their
        // places.
        if (line.end <= line.begin) continue;
        std::string part = request.text.substr(line.begin, line.end - line.begin);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, part.c_str(), SDL_Color{255, 255, 255, 255});
        if (!drawn) {
            Log::Error(std::string("Cannot draw a text: ") + TTF_GetError());
            continue;
        }
        // A line of 120 pixels in a surface of 200 leaves 80: x is 40 centred, 80 to the right.
        // CopyLine drops pixels that fall outside when a line is drawn wider than measured.
        int room = surface->w - drawn->w;
        int x = request.align == TextAlign::Center ? room / 2 : request.align == TextAlign::Right ? room : 0;
        CopyLine(drawn, surface, x, static_cast<int>(i) * lineSkip);
        SDL_FreeSurface(drawn);
    }
    return std::make_shared<Texture>(surface);
}

}  // namespace engine
