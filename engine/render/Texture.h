// Pixels on the CPU (an SDL surface) with a GPU copy that the renderer makes on first use. A
// picture loaded from a file is read when its pixels are first needed and may let them go again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

// One pixel's channels as stored, 0 to 255: equal colours compare equal, exactly.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    friend bool operator==(Color32, Color32) = default;
};

class Texture {
  public:
    // Takes ownership of `surface`, converted to 32-bit ARGB.
    explicit Texture(SDL_Surface* surface);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // A PNG file; none, with an error line, when it cannot be read, is not a PNG or is larger than
    // a picture may be. Its size is read from its header and its pixels when they are first
    // needed (see `ReleasePixels`).
    static std::shared_ptr<Texture> Load(const std::string& path);
    // 8-bit RGBA pixels with straight alpha, rows from the top (a decoded bundle picture); none,
    // with an error line, when the size does not match the bytes.
    static std::shared_ptr<Texture> FromRgba(int width, int height, const uint8_t* pixels, size_t size);
    // Takes over pixels laid out as 32-bit ARGB words in the machine's byte order, rows from the top,
    // and draws from them as they are: a big picture is held once, not copied. None, with an error
    // line, when the size does not match the bytes.
    static std::shared_ptr<Texture> AdoptArgb32(int width, int height, std::vector<uint8_t> pixels);
    // A PNG held in memory; none, with an error line, when it cannot be read or is not a PNG.
    static std::shared_ptr<Texture> FromPngBytes(const std::string& bytes);
    // 32-bit pixels from the top row down, (r, g, b, a) each pixel.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::vector<Color>& pixels);
    // A texture of one colour, for tests and fallbacks.
    static std::shared_ptr<Texture> Solid(int width, int height, Color color);

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels, read from the file first when they are not in memory; none when they cannot be.
    SDL_Surface* surface() const;
    // Every pixel fully covers what lies below, so drawing it untinted needs no blending.
    bool opaque() const;
    // Whether the pixels are in memory, and whether a downscaled copy is kept.
    bool hasPixels() const { return surface_ != nullptr; }
    bool hasScaledCopy() const { return scaled_ != nullptr; }
    // A picture loaded from a file frees its pixels and GPU copies, to be read again on the next
    // need; others keep theirs. Whether it let them go.
    bool ReleasePixels();
    // One pixel; (0, 0) is the top-left corner. Outside the texture: transparent black.
    Color GetPixel(int x, int y) const;
    // Every pixel, the bottom row first, each row from left to right; empty without pixels.
    std::vector<Color32> GetPixels32() const;
    // The pixels as PNG bytes; empty when they cannot be encoded.
    std::string EncodePng() const;

  private:
    friend class Renderer;
    Texture(std::vector<uint8_t> pixels, int width, int height);
    Texture(std::string file, int width, int height);
    void TakeSurface();
    void ReleaseGpuCopies();
    // Frees the full-size GPU copy and the tinted copies of the full size, keeping the rest.
    void DropFullCopy();
    // Frees the downscaled copy and the tinted copies made from it.
    void DropScaledCopy();
    bool EnsurePixels() const;
    // A picture loaded from a file frees its pixels, keeping its GPU copies.
    void FreeFilePixels();

    // The pixels that `surface_` draws from when they were taken over; empty when SDL owns them.
    std::vector<uint8_t> ownedPixels_;
    // Pixels read on demand are a cache of the file's: reading them changes nothing one can see.
    mutable SDL_Surface* surface_ = nullptr;
    // The file the pixels are read from on demand; empty for pixels held for good.
    std::string file_;
    int width_ = 0;
    int height_ = 0;
    mutable bool opaque_ = false;
    mutable bool opaqueKnown_ = false;
    mutable bool unreadable_ = false;
    // The renderer's count of frames when the texture was last in a frame's draw list, when its
    // full-size GPU copy was last drawn, and when its pixels were last read to draw.
    long listedFrame_ = 0;
    long gpuFrame_ = 0;
    long pixelsFrame_ = 0;
    // GPU copies, owned by `renderer_`.
    Renderer* renderer_ = nullptr;
    SDL_Texture* gpu_ = nullptr;
    // A downscaled copy for a texture drawn much smaller than it is, and the size it was made for.
    SDL_Texture* scaled_ = nullptr;
    int scaledWidth_ = 0;
    int scaledHeight_ = 0;
    SDL_Surface* scaledSurface_ = nullptr;
    // The renderer's count of frames when the downscaled copy was last drawn.
    long scaledFrame_ = 0;
    int lastDrawnWidth_ = 0;
    int lastDrawnHeight_ = 0;
    // Copies with a tint multiplied in, for the software renderer, whose tinted drawing is slow:
    // made at a tint's first use for small textures, at its second for large ones (a fading tint
    // changes every frame and is drawn tinted instead).
    struct TintKey {
        uint32_t rgba;
        bool scaled;
        friend bool operator<(const TintKey& a, const TintKey& b) {
            return a.rgba != b.rgba ? a.rgba < b.rgba : a.scaled < b.scaled;
        }
    };
    struct TintedCopy {
        SDL_Texture* texture = nullptr;
        int uses = 0;
    };
    std::map<TintKey, TintedCopy> tinted_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
