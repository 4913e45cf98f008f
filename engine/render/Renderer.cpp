#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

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

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    bool software = false;
    if (!renderer) {
        Log::Info(std::string("No hardware renderer (") + SDL_GetError() + "), drawing in software.");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (!renderer) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        software = software || (info.flags & SDL_RENDERER_SOFTWARE);
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr, software));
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
    for (Texture* texture : std::unordered_set<Texture*>(textures_)) texture->ReleaseGpuCopies();
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

int Renderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Renderer::ResizeOffscreen(int width, int height) {
    if (!target_ || (target_->w == width && target_->h == height)) return;
    // Textures belong to the renderer, so they are made again for the new one.
    for (Texture* texture : std::unordered_set<Texture*>(textures_)) texture->ReleaseGpuCopies();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    target_ = NewSurface(width, height);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    dirty_ = true;
}

bool Renderer::Render(const DrawList& list) {
    if (!dirty_ && list == last_) return false;
    Draw(list);
    SDL_RenderPresent(renderer_);
    last_ = list;
    dirty_ = false;
    ++framesDrawn_;
    return true;
}

void Renderer::Draw(const DrawList& list) {
    const Color& c = list.clearColor;
    SDL_RenderSetClipRect(renderer_, nullptr);
    currentClip_ = -1;
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderClear(renderer_);
    for (const engine::DrawQuad& quad : list.quads) DrawQuad(quad, list);
    SDL_RenderSetClipRect(renderer_, nullptr);
    currentClip_ = -1;
}

void Renderer::DrawQuad(const engine::DrawQuad& quad, const DrawList& list) {
    if (quad.clip != currentClip_) {
        if (quad.clip >= 0) {
            const PixelRect& r = list.clips[static_cast<size_t>(quad.clip)];
            SDL_Rect rect{r.x, r.y, r.width, r.height};
            SDL_RenderSetClipRect(renderer_, &rect);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        currentClip_ = quad.clip;
    }
    const Color& color = quad.color;
    const auto& k = quad.corners;
    const bool upright = IsUpright(k);
    SDL_Texture* texture = nullptr;
    SDL_FRect src{quad.srcX, quad.srcY, quad.srcWidth, quad.srcHeight};
    if (quad.texture) {
        bool whole = quad.srcX == 0 && quad.srcY == 0 && quad.srcWidth == quad.texture->width() &&
                     quad.srcHeight == quad.texture->height();
        bool scaled = false;
        int w = upright ? static_cast<int>(std::lround(k[1].x - k[0].x)) : 0;
        int h = upright ? static_cast<int>(std::lround(k[3].y - k[0].y)) : 0;
        texture = upright ? ChooseScaled(*quad.texture, w, h, whole, scaled) : Upload(*quad.texture);
        if (!texture) return;
        if (scaled) src = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        SDL_Texture* tinted = software_ && upright ? TintedCopy(*quad.texture, scaled, color) : nullptr;
        if (tinted) {
            texture = tinted;
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        } else {
            SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
            SDL_SetTextureAlphaMod(texture, Channel(color.a));
        }
    }
    if (upright) {
        SDL_FRect dst{k[0].x, k[0].y, k[1].x - k[0].x, k[3].y - k[0].y};
        if (texture) {
            SDL_Rect whole{static_cast<int>(src.x), static_cast<int>(src.y),
                           static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
            SDL_RenderCopyF(renderer_, texture, &whole, &dst);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                                   Channel(color.a));
            SDL_RenderFillRectF(renderer_, &dst);
        }
        return;
    }
    SDL_Color vertexColor{255, 255, 255, 255};
    if (!texture) vertexColor = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    float tw = quad.texture ? static_cast<float>(quad.texture->width()) : 1.0f;
    float th = quad.texture ? static_cast<float>(quad.texture->height()) : 1.0f;
    float u0 = src.x / tw, v0 = src.y / th, u1 = (src.x + src.w) / tw, v1 = (src.y + src.h) / th;
    SDL_Vertex vertices[4] = {{{k[0].x, k[0].y}, vertexColor, {u0, v0}},
                              {{k[1].x, k[1].y}, vertexColor, {u1, v0}},
                              {{k[2].x, k[2].y}, vertexColor, {u1, v1}},
                              {{k[3].x, k[3].y}, vertexColor, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

SDL_Texture* Renderer::Upload(Texture& texture) {
    if (texture.gpu_ && texture.renderer_ == this) return texture.gpu_;
    if (!texture.surface_) return nullptr;
    texture.gpu_ = SDL_CreateTextureFromSurface(renderer_, texture.surface_);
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
    SDL_Texture* full = Upload(texture);
    bool muchSmaller = wholeTexture && width > 0 && height > 0 && width * kDownscale < texture.width() &&
                       height * kDownscale < texture.height();
    if (!full || !muchSmaller) return full;
    if (texture.scaled_ && texture.scaledWidth_ == width && texture.scaledHeight_ == height) {
        scaled = true;
        return texture.scaled_;
    }
    bool steady = texture.lastDrawnWidth_ == width && texture.lastDrawnHeight_ == height;
    texture.lastDrawnWidth_ = width;
    texture.lastDrawnHeight_ = height;
    if (!steady) return full;
    SDL_Surface* small = NewSurface(width, height);
    if (!small || SDL_SoftStretchLinear(texture.surface_, nullptr, small, nullptr) != 0) {
        if (small) SDL_FreeSurface(small);
        return full;
    }
    if (texture.scaled_) SDL_DestroyTexture(texture.scaled_);
    if (texture.scaledSurface_) SDL_FreeSurface(texture.scaledSurface_);
    texture.scaled_ = SDL_CreateTextureFromSurface(renderer_, small);
    texture.scaledSurface_ = small;
    // Tinted copies of the old size are stale.
    for (auto it = texture.tinted_.begin(); it != texture.tinted_.end();) {
        if (it->first.scaled && it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = it->first.scaled ? texture.tinted_.erase(it) : std::next(it);
    }
    if (!texture.scaled_) return full;
    SDL_SetTextureBlendMode(texture.scaled_, SDL_BLENDMODE_BLEND);
    texture.scaledWidth_ = width;
    texture.scaledHeight_ = height;
    scaled = true;
    return texture.scaled_;
}

SDL_Texture* Renderer::TintedCopy(Texture& texture, bool scaled, const Color& color) {
    constexpr size_t kMostTints = 16;
    Uint8 r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
    if ((r & g & b & a) == 255) return nullptr;
    SDL_Surface* source = scaled ? texture.scaledSurface_ : texture.surface_;
    if (!source) return nullptr;
    Texture::TintKey key{(Uint32(r) << 24) | (Uint32(g) << 16) | (Uint32(b) << 8) | a, scaled};
    if (texture.tinted_.size() >= kMostTints && !texture.tinted_.count(key)) {
        for (auto& [k, copy] : texture.tinted_) {
            if (copy.texture) SDL_DestroyTexture(copy.texture);
        }
        texture.tinted_.clear();
    }
    Texture::TintedCopy& copy = texture.tinted_[key];
    if (copy.texture) return copy.texture;
    if (++copy.uses < 2) return nullptr;
    SDL_Surface* tinted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!tinted) return nullptr;
    auto* pixels = static_cast<Uint32*>(tinted->pixels);
    const int stride = tinted->pitch / 4;
    for (int y = 0; y < tinted->h; ++y) {
        for (int x = 0; x < tinted->w; ++x) {
            Uint32& p = pixels[y * stride + x];
            Uint32 pa = (p >> 24) * a / 255, pr = ((p >> 16) & 255) * r / 255,
                   pg = ((p >> 8) & 255) * g / 255, pb = (p & 255) * b / 255;
            p = (pa << 24) | (pr << 16) | (pg << 8) | pb;
        }
    }
    copy.texture = SDL_CreateTextureFromSurface(renderer_, tinted);
    SDL_FreeSurface(tinted);
    if (copy.texture) SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    return copy.texture;
}

SDL_Surface* Renderer::ReadPixels() {
    if (target_) return SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_ARGB8888, 0);
    // A window's back buffer is undefined after presenting, so the last frame is drawn again.
    Draw(last_);
    int w = outputWidth(), h = outputHeight();
    SDL_Surface* shot = NewSurface(w, h);
    if (shot &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        return nullptr;
    }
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
