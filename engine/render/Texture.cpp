/*
 * Keeps a picture's pixels in CPU memory as ARGB8888 and frees the GPU copies that a renderer
 * attaches to it. PNG files and bytes go through one bounded decoder, raw pixels are adopted or
 * converted, and `TakeSurface` then records size and opacity. A texture made from a file starts
 * with only its header's size; methods that need pixels call `EnsurePixels`, which decodes the
 * file on demand and can do so again after a release. GPU copies must be dropped while `renderer_`
 * is still set, because the renderer is told to forget them first.
 */
#include "engine/render/Texture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/bundle/PngDecoder.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Takes over `surface`: the result is either the same pointer or a new surface with the old one
// freed. A failed conversion also frees the input and gives null, so the caller must not touch its
// own pointer again.
SDL_Surface* ToArgb(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// The size a PNG file's header gives; none, with the reason, when it is not a PNG or its picture
// would be larger than any may be. Only the header is read.
std::optional<std::pair<int, int>> PngHeaderSize(const std::string& path, std::string& error) {
    constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return std::nullopt;
    }
    // A PNG starts with 8 signature bytes, then the first chunk's 4-byte length, its name at
    // offset 12, and the width and height at 16 and 20, which makes 24 bytes. The read is tested
    // first, so a shorter file never has unfilled bytes compared.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        error = "it is not a PNG";
        return std::nullopt;
    }
    // PNG numbers are big-endian: bytes 00 00 02 80 give 640 on any machine. Each high byte is
    // widened to unsigned before its shift, since shifting it as an int could reach the sign bit.
    auto word = [&](int at) {
        return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
               static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    const uint32_t width = word(16), height = word(20);
    constexpr uint32_t kLargest = kLargestImageSide;
    // Compared while still unsigned, so a width such as 0x80000000 is refused here instead of
    // turning negative in the casts to int below.
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) {
        error = "its picture is " + std::to_string(width) + " x " + std::to_string(height) +
                ", larger than " + std::to_string(kLargest) + " x " + std::to_string(kLargest) + " or empty";
        return std::nullopt;
    }
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

// PNG only, by its signature, through our own bounded decoder: the any-format loader lets the bytes
// choose a decoder, and some of those never return or take gigabytes on a few hundred bytes.
std::optional<DecodedImage> DecodePicture(std::string_view bytes, std::string& error) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    return DecodePng({data, bytes.size()}, error, kLargestImageSide, PixelOrder::Argb32);
}

// A PNG file through the same decoder, into a surface of its own.
SDL_Surface* ReadPngFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return nullptr;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<DecodedImage> image = DecodePicture(bytes, error);
    if (!image) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    // Decoded rows are packed at four bytes a pixel, while SDL may pad its rows, so each row is
    // copied to its own `pitch` offset. One copy of the whole block would skew the picture
    // whenever the two differ.
    const size_t rowBytes = static_cast<size_t>(image->width) * 4;
    for (int y = 0; y < image->height; ++y)
        std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    image->pixels.data() + static_cast<size_t>(y) * rowBytes, rowBytes);
    return surface;
}

// Reads alpha as the top byte of each word, which holds only for ARGB8888: 0xFF000000 is opaque
// black, 0xFE000000 is not. The scan ends at the first pixel that lets anything through.
bool EveryPixelOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) != 255) return false;
        }
    }
    return true;
}

}  // namespace

Texture::Texture(SDL_Surface* surface) : surface_(ToArgb(surface)) { TakeSurface(); }

// The buffer is moved into the member before the surface is made, because SDL neither copies nor
// frees pixels passed this way. `ownedPixels_` must therefore not be resized or replaced while
// `surface_` exists.
Texture::Texture(std::vector<uint8_t> pixels, int width, int height) : ownedPixels_(std::move(pixels)) {
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(ownedPixels_.data(), width, height, 32, width * 4,
                                                  SDL_PIXELFORMAT_ARGB8888);
    TakeSurface();
}

// Reads nothing: the size comes from the header, and the pixels and opacity wait for
// `EnsurePixels`.
Texture::Texture(std::string file, int width, int height)
    : file_(std::move(file)), width_(width), height_(height) {}

// With no surface the size stays 0 x 0 and the opacity stays unknown, which is how a failed
// creation shows.
void Texture::TakeSurface() {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
        opaque_ = EveryPixelOpaque(surface_);
        opaqueKnown_ = true;
        SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
    }
}

// True when `surface_` can be used. Pixels in memory, a texture without a file and an earlier
// failed read are all answered at once; only a file texture without pixels goes on to decode.
bool Texture::EnsurePixels() const {
    if (surface_ || file_.empty() || unreadable_) return surface_ != nullptr;
    // The header was a PNG's within the size bound when the texture was made; the file may have
    // changed since, so it is decoded as any outside PNG is and its size must still be the header's.
    std::string error;
    SDL_Surface* read = ReadPngFile(file_, error);
    // Callers may already have laid out by the header's size, and `GetPixel` and `GetPixels32`
    // bound their reads by `width_` and `height_`. A smaller picture accepted here would let them
    // read past its pixels.
    if (read && (read->w != width_ || read->h != height_)) {
        error = "its size is not its header's";
        SDL_FreeSurface(read);
        read = nullptr;
    }
    if (!read) {
        // Said once: the picture then draws as nothing rather than failing every frame.
        Log::Error("Cannot read the picture '" + file_ + "': " + error);
        unreadable_ = true;
        return false;
    }
    surface_ = read;
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
    // Opacity is scanned on the first read only and survives `ReleasePixels`, so `opaque` need not
    // decode the file again just to answer.
    if (!opaqueKnown_) {
        opaque_ = EveryPixelOpaque(surface_);
        opaqueKnown_ = true;
    }
    return true;
}

// For a file texture the pointer lasts only until its pixels are released; null means they could
// not be read.
SDL_Surface* Texture::surface() const {
    EnsurePixels();
    return surface_;
}

// May decode the whole file the first time. If that fails the answer is false, so the texture
// counts as one that needs blending.
bool Texture::opaque() const {
    if (!opaqueKnown_) EnsurePixels();
    return opaque_;
}

// `renderer_` is tested too, because GPU copies can remain after `FreeFilePixels` has let the CPU
// pixels go. Size, opacity and the file's path are kept for the next read.
bool Texture::ReleasePixels() {
    if (file_.empty() || (!surface_ && !renderer_)) return false;
    ReleaseGpuCopies();
    FreeFilePixels();
    return true;
}

void Texture::FreeFilePixels() {
    // Pixels without a file behind them could not be read again, so they stay.
    if (file_.empty() || !surface_) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

// The surface is freed in the body, before the members are destroyed, so `ownedPixels_` still
// exists while a surface points into it.
Texture::~Texture() {
    ReleaseGpuCopies();
    if (surface_) SDL_FreeSurface(surface_);
}

// `DropScaledCopy` goes first because it needs `renderer_`, which is cleared last. It also removes
// the scaled entries from `tinted_`, leaving only full-size tints for the loop. The renderer
// forgets the texture before its handles are destroyed, so it is not left holding dead ones.
void Texture::ReleaseGpuCopies() {
    DropScaledCopy();
    if (renderer_) renderer_->Forget(*this);
    if (gpu_) SDL_DestroyTexture(gpu_);
    for (auto& [key, copy] : tinted_) {
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    }
    tinted_.clear();
    gpu_ = nullptr;
    renderer_ = nullptr;
}

void Texture::DropFullCopy() {
    if (gpu_) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    for (auto it = tinted_.begin(); it != tinted_.end();) {
        if (!it->first.scaled && it->second.texture) SDL_DestroyTexture(it->second.texture);
        // Erasing a map entry invalidates its iterator, so the loop goes on from the one `erase`
        // returns. Entries for the scaled copy are stepped over and keep their textures.
        it = it->first.scaled ? std::next(it) : tinted_.erase(it);
    }
}

void Texture::DropScaledCopy() {
    // Told before anything is freed, and only when there is a scaled copy to forget.
    if (renderer_ && (scaled_ || scaledSurface_)) renderer_->ForgetScaledCopy(*this);
    if (scaled_) SDL_DestroyTexture(scaled_);
    if (scaledSurface_) SDL_FreeSurface(scaledSurface_);
    scaled_ = nullptr;
    scaledSurface_ = nullptr;
    scaledWidth_ = scaledHeight_ = 0;
    // Tints of the scaled picture go with it; those of the full size stay, as does `gpu_`.
    for (auto it = tinted_.begin(); it != tinted_.end();) {
        if (it->first.scaled && it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = it->first.scaled ? tinted_.erase(it) : std::next(it);
    }
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    std::string error;
    const auto size = PngHeaderSize(path, error);
    if (!size) {
        Log::Error("Cannot read the picture '" + path + "': " + error);
        return nullptr;
    }
    // The constructor used here is private, so `make_shared` could not reach it.
    return std::shared_ptr<Texture>(new Texture(path, size->first, size->second));
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, const uint8_t* pixels, size_t size) {
    // The factors are widened before multiplying, so a large picture does not overflow int. A 2 x
    // 3 picture must come with exactly 24 bytes.
    if (width <= 0 || height <= 0 || size != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("A picture's pixels do not match its size.");
        return nullptr;
    }
    // The source stays the caller's: the texture keeps only its own converted copy.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    // RGBA32 means the bytes R, G, B, A in memory on any machine. The conversion writes a surface
    // with its own pixels, so the borrowed view can be freed right after, and the `const_cast`
    // leads to no write.
    SDL_Surface* surface = view ? SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (view) SDL_FreeSurface(view);
    if (!surface) {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(surface);
}

std::shared_ptr<Texture> Texture::AdoptArgb32(int width, int height, std::vector<uint8_t> pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("A picture's pixels do not match its size.");
        return nullptr;
    }
    // Moving the vector keeps its storage, so the pixels stay where the decoder or caller put
    // them.
    auto texture = std::shared_ptr<Texture>(new Texture(std::move(pixels), width, height));
    if (!texture->surface_) {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Maps 0 to 1 onto 0 to 255, rounding to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives
    // 255. Channels must lie within 0 to 1 for the result to fit a byte.
    auto channel = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    SDL_FillRect(
        surface, nullptr,
        SDL_MapRGBA(surface->format, channel(color.r), channel(color.g), channel(color.b), channel(color.a)));
    return std::make_shared<Texture>(surface);
}

std::shared_ptr<Texture> Texture::FromPngBytes(const std::string& bytes) {
    std::string error;
    std::optional<DecodedImage> image = DecodePicture(bytes, error);
    if (!image) {
        Log::Error("Cannot read the picture bytes: " + error);
        return nullptr;
    }
    // `DecodePicture` already asks for ARGB words, so the decoded buffer is adopted without
    // conversion.
    return AdoptArgb32(image->width, image->height, std::move(image->pixels));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::vector<Color>& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    auto channel = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // Pixels run row by row: with a width of 4, x = 1 and y = 2 read entry 9. `pixels`
            // must hold at least width * height entries.
            const Color& c = pixels[static_cast<size_t>(y * width + x)];
            row[x] = SDL_MapRGBA(surface->format, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
        }
    }
    return std::make_shared<Texture>(surface);
}

// Gives SDL_image an output stream whose callbacks append to a string, so nothing goes through a
// file. A file texture may be decoded first.
std::string Texture::EncodePng() const {
    std::string bytes;
    if (!EnsurePixels()) return {};
    SDL_RWops* out = SDL_AllocRW();
    if (!out) return {};
    out->hidden.unknown.data1 = &bytes;
    out->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(context->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not bytes.
        return count;
    };
    out->size = [](SDL_RWops* context) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(context->hidden.unknown.data1)->size());
    };
    // The stream can only grow: every seek leaves it in place and reports the end.
    out->seek = [](SDL_RWops* context, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(context->hidden.unknown.data1)->size());
    };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    // The final 1 has SDL_image close the stream, which frees it through the callback above. On
    // failure the bytes written so far are dropped, so no partial PNG is returned.
    if (IMG_SavePNG_RW(surface_, out, 1) != 0) return {};
    return bytes;
}

Color Texture::GetPixel(int x, int y) const {
    // The coordinates are checked only after the pixels are present, so even a point outside may
    // cause the file to be read.
    if (!EnsurePixels() || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Turns the stored top-down rows upside down: a top row A B over a bottom row C D comes out as C D
// A B.
std::vector<Color32> Texture::GetPixels32() const {
    std::vector<Color32> pixels;
    if (!EnsurePixels()) return pixels;
    pixels.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    const auto* base = static_cast<const Uint8*>(surface_->pixels);
    for (int y = height_ - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const Uint32*>(base + y * surface_->pitch);
        // The surface is always ARGB8888 (see ToArgb), so the channels are plain shifts.
        for (int x = 0; x < width_; ++x) {
            // A word of 0x80FF4020 gives r 255, g 64, b 32 and a 128.
            const Uint32 p = row[x];
            pixels.push_back({static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                              static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
        }
    }
    return pixels;
}

}  // namespace engine
