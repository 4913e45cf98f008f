#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <malloc.h>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/ChangedArea.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/PixelStretch.h"
#include "engine/render/WindowRendererChoice.h"

namespace engine {
namespace {

constexpr float kUpright = 1e-3f;
// A texture drawn at less than 1 / kDownscale of its size gets a downscaled copy.
constexpr float kDownscale = 1.5f;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool IsUpright(const std::array<Vector2, 4>& c) {
    return std::abs(c[0].y - c[1].y) < kUpright && std::abs(c[1].x - c[2].x) < kUpright &&
           std::abs(c[2].y - c[3].y) < kUpright && std::abs(c[3].x - c[0].x) < kUpright && c[0].x < c[1].x &&
           c[0].y < c[3].y;
}

SDL_Surface* NewSurface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target, bool software)
    : renderer_(renderer), target_(target), software_(software) {}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, const WindowRendererChoice& choice) {
    // A software renderer draws into the window's framebuffer, which SDL would otherwise show
    // through an OpenGL texture: loading the very driver that drawing in software leaves out.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The other kind is the fallback: a video driver without a framebuffer of its own (Wayland's)
    // has no software renderer once SDL may not show it through OpenGL.
    const Uint32 first =
        choice.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    const Uint32 second =
        choice.software ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE;
    std::string reason = choice.reason;
    if (choice.software) {
        if (auto drawn = SoftwareWindow(window)) {
            Log::Info("Drawing with SDL's software renderer: " + reason + ".");
            return drawn;
        }
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, first);
    if (!renderer) {
        reason = std::string("there is no ") + (choice.software ? "software" : "hardware") + " renderer (" +
                 SDL_GetError() + ")";
        renderer = SDL_CreateRenderer(window, -1, second);
    }
    if (!renderer) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    bool targets = false;
    bool software = false;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        software = info.flags & SDL_RENDERER_SOFTWARE;
        targets = info.flags & SDL_RENDERER_TARGETTEXTURE;
        Log::Info(std::string("Drawing with SDL's ") + info.name + " renderer: " + reason + ".");
    }
    auto made = std::unique_ptr<Renderer>(new Renderer(renderer, nullptr, software));
    // A kept frame saves the software renderer the pixels that did not change, at the price of
    // one copy of the frame; a GPU driver (measured on Mesa's) spends less time on the main thread
    // drawing a frame whole than copying it, so only software windows keep theirs.
    made->canKeepFrame_ = targets && software;
    return made;
}

// Our own surface, shown by copying what each frame changed into the window's framebuffer: the
// same drawing as offscreen, where SDL's software renderer on the window would draw everything
// into a frame texture and copy all of it each frame.
std::unique_ptr<Renderer> Renderer::SoftwareWindow(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (!SDL_GetWindowSurface(window)) return nullptr;
    std::unique_ptr<Renderer> made = Offscreen(width, height);
    if (made) made->window_ = window;
    return made;
}

std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height) {
    SDL_Surface* target = NewSurface(width, height);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        Log::Error(std::string("Cannot create the offscreen renderer: ") + SDL_GetError());
        if (target) SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, target, true));
}

Renderer::~Renderer() {
    ReleaseTextures();
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

void Renderer::ReleaseTextures() {
    for (Texture* texture : std::unordered_set<Texture*>(textures_)) texture->ReleaseGpuCopies();
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
}

void Renderer::OnDeviceReset() {
    // Every texture of the old device is gone; pictures are uploaded again on their next draw.
    ReleaseTextures();
    dirty_ = true;
}

int Renderer::outputWidth() const {
    int w = 0, h = 0;
    if (window_) {
        SDL_GetWindowSize(window_, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return w;
}

int Renderer::outputHeight() const {
    int w = 0, h = 0;
    if (window_) {
        SDL_GetWindowSize(window_, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return h;
}

void Renderer::ResizeOffscreen(int width, int height) {
    if (!target_ || (target_->w == width && target_->h == height)) return;
    // Textures belong to the renderer, so they are made again for the new one.
    ReleaseTextures();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    target_ = NewSurface(width, height);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    dirty_ = true;
}

bool Renderer::Render(const DrawList& list) {
    ++clock_;
    if (!dirty_ && list == last_) {
        // An unchanged frame draws nothing, yet the pictures hidden before it are let go in time.
        if (clock_ % kSweepEveryUnchanged == 0) NoteListed(list);
        return false;
    }
    if (window_) ResizeOffscreen(outputWidth(), outputHeight());
    const PixelRect whole{0, 0, outputWidth(), outputHeight()};
    // A window's back buffer is undefined after presenting, so a window keeps its last frame in
    // a texture of its own, or, where the renderer has none, is drawn whole.
    const bool kept = target_ || TargetFrame(whole.width, whole.height);
    PixelRect area = whole;
    if (!dirty_ && kept && framesDrawn_ > 0) {
        area = ChangedArea(last_, list, whole.width, whole.height,
                           [this](const engine::DrawQuad& quad) { return DrawnWhole(quad); });
    }
    NoteListed(list);
    if (!Empty(area)) Draw(list, area);
    if (frame_) ShowFrame();
    SDL_RenderPresent(renderer_);
    if (window_) ShowOnWindow(area);
    last_ = list;
    dirty_ = false;
    ++framesDrawn_;
    return true;
}

bool Renderer::RenderUnchanged() {
    if (dirty_) return Render(last_);
    ++clock_;
    if (clock_ % kSweepEveryUnchanged == 0) NoteListed(last_);
    return false;
}

void Renderer::NoteListed(const DrawList& list) {
    for (const engine::DrawQuad& quad : list.quads) {
        if (quad.texture) quad.texture->listedFrame_ = clock_;
    }
    // What a texture has not drawn from for a while goes: the full-size copy of a picture drawn
    // only downscaled lately, the pixels of a picture whose GPU copies are made, and all of a
    // picture no longer listed. A picture read from a file reads its pixels again when next
    // needed; others keep theirs. A listed picture that partial redraws left out keeps its copies.
    const long stale = clock_ - kFramesKeptUnlisted;
    std::vector<Texture*> unlisted;
    for (Texture* texture : textures_) {
        if (texture->listedFrame_ < stale) {
            unlisted.push_back(texture);
            continue;
        }
        const bool drawnDownscaled = texture->scaled_ && texture->scaledFrame_ >= stale;
        if (texture->gpu_ && texture->gpuFrame_ < stale && drawnDownscaled) texture->DropFullCopy();
        if (texture->pixelsFrame_ < stale && (texture->gpu_ || texture->scaled_)) texture->FreeFilePixels();
    }
    bool released = false;
    for (Texture* texture : unlisted) released = texture->ReleasePixels() || released;
    // What the pictures and the driver's drawing state freed lies in holes among blocks still in
    // use; handing those pages back keeps a long session at the size of its screens (measured:
    // 0.2 to 4 ms on a loaded machine, only in frames that let pictures go).
    if (released) malloc_trim(0);
}

SDL_Surface* Renderer::Pixels(Texture& texture) {
    if (!texture.EnsurePixels()) return nullptr;
    texture.pixelsFrame_ = clock_;
    return texture.surface_;
}

namespace {

size_t ScaledCopyBytes(int width, int height) {
    // The copy's own pixels and the renderer's texture made from them.
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4 * 2;
}

}  // namespace

void Renderer::ForgetScaledCopy(Texture& texture) {
    scaledBytes_ -= std::min(scaledBytes_, ScaledCopyBytes(texture.scaledWidth_, texture.scaledHeight_));
}

void Renderer::EvictScaledCopies() {
    while (scaledBytes_ > scaledBudget_) {
        Texture* oldest = nullptr;
        for (Texture* texture : textures_) {
            if (texture->scaled_ && texture->scaledFrame_ < clock_ &&
                (!oldest || texture->scaledFrame_ < oldest->scaledFrame_))
                oldest = texture;
        }
        if (!oldest) return;
        oldest->DropScaledCopy();
    }
}

bool Renderer::TargetFrame(int width, int height) {
    if (!canKeepFrame_) return false;
    int w = 0, h = 0;
    if (frame_ && (SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h) != 0 || w != width || h != height)) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    if (!frame_) {
        frame_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        dirty_ = true;
    }
    if (frame_ && SDL_SetRenderTarget(renderer_, frame_) == 0) return true;
    Log::Info(std::string("The window's frames cannot be kept (") + SDL_GetError() +
              "), drawing them whole.");
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    canKeepFrame_ = false;
    dirty_ = true;
    return false;
}

void Renderer::ShowOnWindow(const PixelRect& area) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown || Empty(area)) return;
    SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_Rect to = rect;
    SDL_BlitSurface(target_, &rect, shown, &to);
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

void Renderer::ShowFrame() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
}

// A quad whose edge pixels depend on where it is cut: a scaled or turned picture.
bool Renderer::DrawnWhole(const engine::DrawQuad& quad) const {
    const auto& k = quad.corners;
    if (!IsUpright(k)) return true;
    if (!quad.texture) return false;
    int w = static_cast<int>(std::lround(k[1].x - k[0].x)),
        h = static_cast<int>(std::lround(k[3].y - k[0].y));
    const Texture& t = *quad.texture;
    if (t.scaled_ && t.scaledWidth_ == w && t.scaledHeight_ == h) return false;
    return std::lround(quad.srcWidth) != w || std::lround(quad.srcHeight) != h;
}

namespace {

// An opaque quad of a frame's list and the output pixels it surely paints.
struct OpaqueCover {
    size_t index;
    PixelRect area;
};

bool PaintsOpaque(const engine::DrawQuad& quad) {
    if (!IsUpright(quad.corners) || Channel(quad.color.a) < 255) return false;
    return !quad.texture || quad.texture->opaque();
}

// The whole pixels SDL draws a rectangle on: its position and its size cut towards zero apiece.
PixelRect Placed(const SDL_FRect& dst) {
    return {static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
            std::max(static_cast<int>(dst.h), 1)};
}

SDL_FRect Destination(const std::array<Vector2, 4>& k) {
    return {k[0].x, k[0].y, k[1].x - k[0].x, k[3].y - k[0].y};
}

// Whether SDL copies `src` of a `width` x `height` texture at one scale onto `placed`: when what
// it takes of the texture is as many whole pixels wide and high.
bool CopiedAtOneScale(const SDL_Rect& src, const PixelRect& placed, int width, int height) {
    const SDL_Rect bounds{0, 0, width, height};
    SDL_Rect taken{};
    return SDL_IntersectRect(&src, &bounds, &taken) && taken.w == placed.width && taken.h == placed.height;
}

// Whether a whole picture drawn at `width` x `height` is drawn from a downscaled copy once its
// size has held.
bool MuchSmaller(const Texture& texture, int width, int height, bool wholeTexture) {
    return wholeTexture && width > 0 && height > 0 && width * kDownscale < texture.width() &&
           height * kDownscale < texture.height();
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

// The parts of `r` outside `hole`: up to four rectangles, added to `out`.
void Subtract(const PixelRect& r, const PixelRect& hole, std::vector<PixelRect>& out) {
    const PixelRect cut = Intersection(r, hole);
    if (Empty(cut)) {
        out.push_back(r);
        return;
    }
    const int right = r.x + r.width, bottom = r.y + r.height;
    const int cutRight = cut.x + cut.width, cutBottom = cut.y + cut.height;
    if (cut.y > r.y) out.push_back({r.x, r.y, r.width, cut.y - r.y});
    if (cutBottom < bottom) out.push_back({r.x, cutBottom, r.width, bottom - cutBottom});
    if (cut.x > r.x) out.push_back({r.x, cut.y, cut.x - r.x, cut.height});
    if (cutRight < right) out.push_back({cutRight, cut.y, right - cutRight, cut.height});
}

// A quad's pixels in `bounds` that no opaque quad drawn after it paints over, as rectangles apart
// in `parts`, or none when they are all painted over. Past a handful of pieces it is drawn in
// `bounds` whole instead.
void UncoveredParts(const std::vector<OpaqueCover>& covers, size_t index, const PixelRect& bounds,
                    std::vector<PixelRect>& parts, std::vector<PixelRect>& pieces) {
    constexpr size_t kMostParts = 16;
    parts.assign(1, bounds);
    for (const OpaqueCover& cover : covers) {
        if (cover.index <= index || Empty(Intersection(cover.area, bounds))) continue;
        pieces.clear();
        for (const PixelRect& part : parts) Subtract(part, cover.area, pieces);
        parts.swap(pieces);
        if (parts.empty()) return;
        if (parts.size() > kMostParts) {
            parts.assign(1, bounds);
            return;
        }
    }
}

std::vector<OpaqueCover> OpaqueCovers(const DrawList& list,
                                      const std::function<PixelRect(const engine::DrawQuad&)>& painted) {
    std::vector<OpaqueCover> covers;
    for (size_t i = 0; i < list.quads.size(); ++i) {
        const engine::DrawQuad& quad = list.quads[i];
        if (!PaintsOpaque(quad)) continue;
        const PixelRect area = painted(quad);
        if (!Empty(area)) covers.push_back({i, area});
    }
    return covers;
}

}  // namespace

bool Renderer::DrawsWhole(const engine::DrawQuad& quad) {
    return quad.srcX == 0 && quad.srcY == 0 && quad.srcWidth == quad.texture->width() &&
           quad.srcHeight == quad.texture->height();
}

// Where SDL's software renderer puts an opaque quad, inside its clip. A picture that may be drawn
// from its downscaled copy or whole counts only where both ways paint. A GPU paints the pixels
// whose centres the quad covers, which take in all those inside its corners.
PixelRect Renderer::PaintedPixels(const engine::DrawQuad& quad, const DrawList& list) const {
    const PixelRect clip = Intersection(ClipOf(quad, list), output_);
    const auto& k = quad.corners;
    if (!software_) {
        const int left = static_cast<int>(std::ceil(k[0].x)), top = static_cast<int>(std::ceil(k[0].y));
        const int right = static_cast<int>(std::floor(k[1].x)), bottom = static_cast<int>(std::floor(k[3].y));
        return Intersection({left, top, right - left, bottom - top}, clip);
    }
    if (!quad.texture) return Intersection(Placed(Destination(k)), clip);
    const Texture& texture = *quad.texture;
    auto painted = [&](bool scaledCopy) {
        SDL_Rect src;
        SDL_FRect dst;
        if (!Place(quad, list, scaledCopy, src, dst)) return PixelRect{};
        const PixelRect placed = Placed(dst);
        const PixelRect shown = Intersection(placed, clip);
        // A scaled picture inside the output that crosses its clip SDL crops to the source
        // pixels that land inside, rounded: less than half a source pixel draws nothing.
        const bool copied = scaledCopy ? src.w == placed.width && src.h == placed.height
                                       : CopiedAtOneScale(src, placed, texture.width(), texture.height());
        constexpr double kSliver = 0.6;
        if (!copied && Contains(output_, placed) &&
            (static_cast<double>(shown.width) * src.w < kSliver * placed.width ||
             static_cast<double>(shown.height) * src.h < kSliver * placed.height))
            return PixelRect{};
        return shown;
    };
    const SDL_FRect dst = Destination(k);
    PixelRect area = painted(false);
    if (MuchSmaller(texture, static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h)),
                    DrawsWhole(quad)))
        area = Intersection(area, painted(true));
    return area;
}

bool Renderer::Place(const engine::DrawQuad& quad, const DrawList& list, bool scaledCopy, SDL_Rect& src,
                     SDL_FRect& dst) const {
    dst = Destination(quad.corners);
    const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    src = scaledCopy ? SDL_Rect{0, 0, w, h}
                     : SDL_Rect{static_cast<int>(quad.srcX), static_cast<int>(quad.srcY),
                                static_cast<int>(std::lround(quad.srcWidth)),
                                static_cast<int>(std::lround(quad.srcHeight))};
    return (src.w == w && src.h == h) || CropToVisible(src, dst, VisibleArea(quad, list));
}

void Renderer::Draw(const DrawList& list, const PixelRect& area) {
    output_ = {0, 0, outputWidth(), outputHeight()};
    area_ = area;
    whole_ = area == output_;
    clipKnown_ = false;
    SetClip(area);
    // What an opaque picture above covers is not drawn: a zoomed picture's backing, stretched and
    // blended, would otherwise cost more than the picture itself, and so would the screen's
    // background under both pictures. Nor is the area cleared where one paints all of it.
    const std::vector<OpaqueCover> covers =
        OpaqueCovers(list, [&](const engine::DrawQuad& quad) { return PaintedPixels(quad, list); });
    const bool covered = std::any_of(covers.begin(), covers.end(),
                                     [&](const OpaqueCover& cover) { return Contains(cover.area, area); });
    if (!covered) {
        const Color& c = list.clearColor;
        SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        if (whole_) {
            SDL_RenderClear(renderer_);
        } else {
            SDL_Rect rect{area.x, area.y, area.width, area.height};
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &rect);
        }
    }
    std::vector<PixelRect> parts, pieces;
    for (size_t i = 0; i < list.quads.size(); ++i) {
        const engine::DrawQuad& quad = list.quads[i];
        const PixelRect bounds = Intersection(QuadBounds(quad, list, output_.width, output_.height), area);
        if (Empty(bounds)) continue;
        UncoveredParts(covers, i, bounds, parts, pieces);
        if (parts.empty()) continue;
        // A quad that nothing covers is drawn in its clip as it always was.
        const bool cut = !(parts.size() == 1 && parts.front() == bounds);
        DrawQuad(quad, list, cut ? &parts : nullptr);
        ++quadsDrawn_;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipKnown_ = false;
}

PixelRect Renderer::ClipOf(const engine::DrawQuad& quad, const DrawList& list) const {
    if (quad.clip < 0) return area_;
    return Intersection(list.clips[static_cast<size_t>(quad.clip)], area_);
}

void Renderer::SetClip(const PixelRect& clip) {
    if (clipKnown_ && clip == clipSet_) return;
    const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer_, clip == output_ ? nullptr : &rect);
    clipSet_ = clip;
    clipKnown_ = true;
}

void Renderer::EachPart(const PixelRect& clip, const std::vector<PixelRect>* parts,
                        const std::function<void(const PixelRect&)>& draw) {
    if (!parts) return draw(clip);
    for (const PixelRect& part : *parts) {
        const PixelRect r = Intersection(clip, part);
        if (!Empty(r)) draw(r);
    }
}

void Renderer::DrawQuad(const engine::DrawQuad& quad, const DrawList& list,
                        const std::vector<PixelRect>* parts) {
    // A quad cut into parts is drawn part by part only where every pixel comes out as it would
    // drawn whole: fills, copies at one scale, and stretches computed here. The rest is drawn whole.
    const PixelRect clip = ClipOf(quad, list);
    const Color& color = quad.color;
    const auto& k = quad.corners;
    if (!IsUpright(k)) {
        SetClip(clip);
        return DrawGeometry(quad);
    }
    SDL_FRect dst = Destination(k);
    if (!quad.texture) {
        EachPart(clip, parts, [&](const PixelRect& part) {
            if (target_ && Channel(color.a) < 255 && BlendOntoTarget(quad, list, dst, nullptr, 0, 0, part))
                return;
            SetClip(part);
            SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                                   Channel(color.a));
            SDL_RenderFillRectF(renderer_, &dst);
        });
        return;
    }
    bool scaled = false;
    const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    SDL_Texture* texture = ChooseScaled(*quad.texture, w, h, DrawsWhole(quad), scaled);
    if (!texture) return;
    SDL_Rect src;
    if (!Place(quad, list, scaled, src, dst)) return;
    const bool oneScale = src.w == w && src.h == h;
    bool faded = quad.texture->opaque() && (Channel(color.r) & Channel(color.g) & Channel(color.b)) == 255 &&
                 Channel(color.a) < 255;
    if (target_ && faded && oneScale) {
        SDL_Surface* source = scaled ? quad.texture->scaledSurface_ : Pixels(*quad.texture);
        if (source && source->format->format == SDL_PIXELFORMAT_ARGB8888 &&
            target_->format->format == SDL_PIXELFORMAT_ARGB8888) {
            EachPart(clip, parts, [&](const PixelRect& part) {
                BlendOntoTarget(quad, list, dst, source, src.x, src.y, part);
            });
            return;
        }
    }
    // SDL copies at one scale what is as many whole pixels wide and high as it is placed. It draws
    // a downscaled copy at another scale unfiltered, so only a picture drawn whole is stretched here.
    const PixelRect placed = Placed(dst);
    const bool copied = scaled ? src.w == placed.width && src.h == placed.height
                               : CopiedAtOneScale(src, placed, quad.texture->width(), quad.texture->height());
    const bool untinted = (Channel(color.r) & Channel(color.g) & Channel(color.b) & Channel(color.a)) == 255;
    if (!copied && !scaled && untinted &&
        StretchOntoTarget(Pixels(*quad.texture), src, placed, clip, parts, quad.texture->opaque()))
        return;
    SDL_Texture* part = nullptr;
    SDL_Texture* tinted = software_ ? TintedCopy(*quad.texture, scaled, color, src, oneScale, part) : nullptr;
    if (part) {
        tinted = part;
        src = {0, 0, src.w, src.h};
    }
    if (tinted) {
        texture = tinted;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
        SDL_SetTextureAlphaMod(texture, Channel(color.a));
    }
    // An opaque picture drawn at full alpha covers what lies below: copying skips the blend.
    bool opaque = quad.texture->opaque() && Channel(color.a) == 255;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    auto copy = [&](const PixelRect& r) {
        SetClip(r);
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    };
    if (copied)
        EachPart(clip, parts, copy);
    else
        copy(clip);
    if (part) SDL_DestroyTexture(part);
}

// SDL stretches a picture that reaches past the output's edge into a surface of the picture's
// whole placed size first and copies what shows; one that lies inside its clip it stretches
// whole in place. Either way each pixel shown is that of the whole stretched picture, which is
// computed here for the pixels shown alone, straight into our own surface, or for a blended one
// into a scratch surface of their size that SDL then blends as it blends its own. False where SDL
// would crop the source at the clip instead, or the pixels are not plain 32-bit ones.
bool Renderer::StretchOntoTarget(SDL_Surface* source, SDL_Rect src, const PixelRect& placed,
                                 const PixelRect& clip, const std::vector<PixelRect>* parts, bool opaque) {
    constexpr int kLargest = 65535;
    if (!target_ || !source || source->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        target_->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    const SDL_Rect bounds{0, 0, source->w, source->h};
    if (!SDL_IntersectRect(&src, &bounds, &src)) return false;
    if (src.w < 2 || src.h < 2 || src.w > kLargest || src.h > kLargest || placed.width > kLargest ||
        placed.height > kLargest)
        return false;
    const PixelRect shown = Intersection(clip, output_);
    if (Contains(output_, placed) && !Contains(shown, placed)) return false;
    SDL_RenderFlush(renderer_);
    EachPart(shown, parts, [&](const PixelRect& part) {
        const PixelRect window = Intersection(placed, part);
        if (Empty(window)) return;
        const SDL_Rect inPicture{window.x - placed.x, window.y - placed.y, window.width, window.height};
        if (opaque) {
            StretchLinear(source, src, placed.width, placed.height, inPicture, target_, window.x, window.y);
            return;
        }
        std::vector<Uint32> pixels(static_cast<size_t>(window.width) * static_cast<size_t>(window.height));
        SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.data(), window.width, window.height, 32, window.width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!stretched) return;
        StretchLinear(source, src, placed.width, placed.height, inPicture, stretched, 0, 0);
        SDL_SetSurfaceBlendMode(stretched, SDL_BLENDMODE_BLEND);
        SDL_Rect from{0, 0, window.width, window.height}, to{window.x, window.y, window.width, window.height};
        SDL_LowerBlit(stretched, &from, target_, &to);
        SDL_FreeSurface(stretched);
    });
    return true;
}

// SDL blends a translucent fill or a faded picture one channel at a time, several times slower
// than a copy; into our own surface these two are blended here instead, after SDL has drawn what
// it was given so far. The area is placed as SDL places it (whole pixels, cut towards zero).
bool Renderer::BlendOntoTarget(const engine::DrawQuad& quad, const DrawList& list, const SDL_FRect& dst,
                               SDL_Surface* source, int srcX, int srcY, const PixelRect& part) {
    if (target_->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        (source && source->format->format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    SDL_Rect placed{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)};
    SDL_FRect v = VisibleArea(quad, list);
    const PixelRect inPart = Intersection(
        {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.w), static_cast<int>(v.h)}, part);
    SDL_Rect visible{inPart.x, inPart.y, inPart.width, inPart.height};
    SDL_Rect area;
    if (!SDL_IntersectRect(&placed, &visible, &area)) return true;
    SDL_RenderFlush(renderer_);
    const Color& c = quad.color;
    if (!source) {
        BlendFill(target_, area, (Uint32(Channel(c.r)) << 16) | (Uint32(Channel(c.g)) << 8) | Channel(c.b),
                  Channel(c.a));
        return true;
    }
    BlendCopy(source, srcX + area.x - placed.x, srcY + area.y - placed.y, target_, area, Channel(c.a));
    return true;
}

SDL_FRect Renderer::VisibleArea(const engine::DrawQuad& quad, const DrawList& list) const {
    PixelRect r = Intersection(area_, {0, 0, outputWidth(), outputHeight()});
    if (quad.clip >= 0) r = Intersection(r, list.clips[static_cast<size_t>(quad.clip)]);
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

// A scaled copy hands SDL only the source pixels that land in the visible area, plus one on each
// side for the filter's reach; SDL would otherwise scale the whole picture, most of it off screen.
// The destination keeps the same scale, so the shown pixels do not move.
bool Renderer::CropToVisible(SDL_Rect& src, SDL_FRect& dst, const SDL_FRect& visible) {
    float left = std::max(visible.x, dst.x), right = std::min(visible.x + visible.w, dst.x + dst.w);
    float top = std::max(visible.y, dst.y), bottom = std::min(visible.y + visible.h, dst.y + dst.h);
    if (left >= right || top >= bottom) return false;
    if (left == dst.x && top == dst.y && right == dst.x + dst.w && bottom == dst.y + dst.h) return true;
    float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
    int x0 = std::max(src.x, static_cast<int>(std::floor(src.x + (left - dst.x) / sx)) - 1);
    int x1 = std::min(src.x + src.w, static_cast<int>(std::ceil(src.x + (right - dst.x) / sx)) + 1);
    int y0 = std::max(src.y, static_cast<int>(std::floor(src.y + (top - dst.y) / sy)) - 1);
    int y1 = std::min(src.y + src.h, static_cast<int>(std::ceil(src.y + (bottom - dst.y) / sy)) + 1);
    dst = {dst.x + (x0 - src.x) * sx, dst.y + (y0 - src.y) * sy, (x1 - x0) * sx, (y1 - y0) * sy};
    src = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void Renderer::DrawGeometry(const engine::DrawQuad& quad) {
    const Color& color = quad.color;
    const auto& k = quad.corners;
    SDL_Texture* texture = quad.texture ? Upload(*quad.texture) : nullptr;
    if (quad.texture && !texture) return;
    SDL_Color vertexColor{255, 255, 255, 255};
    if (texture) {
        SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
        SDL_SetTextureAlphaMod(texture, Channel(color.a));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        vertexColor = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    }
    float tw = quad.texture ? static_cast<float>(quad.texture->width()) : 1.0f;
    float th = quad.texture ? static_cast<float>(quad.texture->height()) : 1.0f;
    float u0 = quad.srcX / tw, v0 = quad.srcY / th;
    float u1 = (quad.srcX + quad.srcWidth) / tw, v1 = (quad.srcY + quad.srcHeight) / th;
    SDL_Vertex vertices[4] = {{{k[0].x, k[0].y}, vertexColor, {u0, v0}},
                              {{k[1].x, k[1].y}, vertexColor, {u1, v0}},
                              {{k[2].x, k[2].y}, vertexColor, {u1, v1}},
                              {{k[3].x, k[3].y}, vertexColor, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

SDL_Texture* Renderer::Upload(Texture& texture) {
    texture.gpuFrame_ = clock_;
    if (texture.gpu_ && texture.renderer_ == this) return texture.gpu_;
    SDL_Surface* pixels = Pixels(texture);
    if (!pixels) return nullptr;
    texture.gpu_ = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!texture.gpu_) {
        Log::Error(std::string("Cannot upload a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.gpu_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.gpu_, SDL_ScaleModeLinear);
    texture.renderer_ = this;
    textures_.insert(&texture);
    return texture.gpu_;
}

SDL_Texture* Renderer::ChooseScaled(Texture& texture, int width, int height, bool wholeTexture,
                                    bool& scaled) {
    scaled = false;
    const bool muchSmaller = MuchSmaller(texture, width, height, wholeTexture);
    // A kept downscaled copy needs neither the full-size copy nor the pixels.
    if (muchSmaller && texture.scaled_ && texture.renderer_ == this && texture.scaledWidth_ == width &&
        texture.scaledHeight_ == height) {
        texture.scaledFrame_ = clock_;
        scaled = true;
        return texture.scaled_;
    }
    SDL_Texture* full = Upload(texture);
    if (!full || !muchSmaller) return full;
    bool steady = texture.lastDrawnWidth_ == width && texture.lastDrawnHeight_ == height;
    texture.lastDrawnWidth_ = width;
    texture.lastDrawnHeight_ = height;
    if (!steady) return full;
    SDL_Surface* small = NewSurface(width, height);
    SDL_Surface* pixels = Pixels(texture);
    if (!small || !pixels || SDL_SoftStretchLinear(pixels, nullptr, small, nullptr) != 0) {
        if (small) SDL_FreeSurface(small);
        return full;
    }
    // The copy of the old size and the tinted copies made from it are stale.
    texture.DropScaledCopy();
    texture.scaled_ = SDL_CreateTextureFromSurface(renderer_, small);
    if (!texture.scaled_) {
        SDL_FreeSurface(small);
        return full;
    }
    texture.scaledSurface_ = small;
    SDL_SetTextureBlendMode(texture.scaled_, SDL_BLENDMODE_BLEND);
    texture.scaledWidth_ = width;
    texture.scaledHeight_ = height;
    texture.scaledFrame_ = clock_;
    scaledBytes_ += ScaledCopyBytes(width, height);
    EvictScaledCopies();
    scaled = true;
    return texture.scaled_;
}

namespace {

// A texture of `part` with the tint multiplied in as SDL's colour and alpha modulation does it,
// so that a copy draws the pixels a tinted draw would.
SDL_Texture* Tinted(SDL_Renderer* renderer, SDL_Surface* source, const SDL_Rect& part, Uint8 r, Uint8 g,
                    Uint8 b, Uint8 a) {
    SDL_Texture* tinted =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, part.w, part.h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!tinted || SDL_LockTexture(tinted, nullptr, &pixels, &pitch) != 0) {
        if (tinted) SDL_DestroyTexture(tinted);
        return nullptr;
    }
    for (int y = 0; y < part.h; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                           (part.y + y) * source->pitch) +
                           part.x;
        TintRow(from, reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch), part.w,
                (Uint32(a) << 24) | (Uint32(r) << 16) | (Uint32(g) << 8) | b);
    }
    SDL_UnlockTexture(tinted);
    SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_BLEND);
    return tinted;
}

}  // namespace

SDL_Texture* Renderer::TintedCopy(Texture& texture, bool scaled, const Color& color, const SDL_Rect& drawn,
                                  bool oneScale, SDL_Texture*& part) {
    constexpr size_t kMostTints = 16;
    part = nullptr;
    Uint8 r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
    if ((r & g & b & a) == 255) return nullptr;
    Texture::TintKey key{(Uint32(r) << 24) | (Uint32(g) << 16) | (Uint32(b) << 8) | a, scaled};
    // A kept copy is drawn without the pixels it was made from.
    if (auto kept = texture.tinted_.find(key); kept != texture.tinted_.end() && kept->second.texture)
        return kept->second.texture;
    SDL_Surface* source = scaled ? texture.scaledSurface_ : Pixels(texture);
    if (!source || source->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    if (texture.tinted_.size() >= kMostTints && !texture.tinted_.count(key)) {
        for (auto& [k, copy] : texture.tinted_) {
            if (copy.texture) SDL_DestroyTexture(copy.texture);
        }
        texture.tinted_.clear();
    }
    // A small texture (a text, an icon) is copied at once; a large one whole only at a tint's
    // second use, since a fading tint changes every frame and copying a whole picture each time
    // costs more than drawing it. Until then only the drawn part is tinted, for this draw, so
    // that the picture looks the same from its first frame on: SDL's own tinted drawing blends
    // with other rounding than a copy's. Scaled, SDL tints after scaling, a copy before, so a
    // large picture drawn at another scale is always drawn tinted by SDL.
    constexpr long kCopiedAtOnce = 512 * 512;
    const bool small = static_cast<long>(source->w) * source->h <= kCopiedAtOnce;
    if (!small && !oneScale) return nullptr;
    Texture::TintedCopy& copy = texture.tinted_[key];
    if (copy.texture) return copy.texture;
    const bool whole = ++copy.uses >= 2 || small;
    SDL_Texture* made =
        Tinted(renderer_, source, whole ? SDL_Rect{0, 0, source->w, source->h} : drawn, r, g, b, a);
    (whole ? copy.texture : part) = made;
    return whole ? made : nullptr;
}

SDL_Surface* Renderer::ReadPixels() {
    if (target_) return SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_ARGB8888, 0);
    const int w = outputWidth(), h = outputHeight();
    // The kept frame holds the last frame's pixels unless the output changed since; a window's
    // back buffer is undefined after presenting, so without a kept frame it is drawn again.
    // A dirty output stays dirty: the window is still to be shown what is drawn here.
    const bool kept = TargetFrame(w, h);
    if (!kept || dirty_) Draw(last_, {0, 0, w, h});
    SDL_Surface* shot = NewSurface(w, h);
    if (shot &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        shot = nullptr;
    }
    if (kept) SDL_SetRenderTarget(renderer_, nullptr);
    return shot;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    SDL_Surface* shot = ReadPixels();
    if (!shot) {
        Log::Error(std::string("Cannot read the frame: ") + SDL_GetError());
        return false;
    }
    bool saved = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!saved) Log::Error("Cannot write the screenshot '" + path + "': " + IMG_GetError());
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace engine
