// Draws a frame's quads with SDL_Renderer, into a window or, headless, into an offscreen surface
// through the software renderer; skips frames whose picture has not changed and redraws only the
// changed area of the others; takes screenshots.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

struct WindowRendererChoice;

class Renderer {
  public:
    // A hardware renderer for the window, or the software one where there is none or where
    // `choice` says so; logs which one and why.
    static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, const WindowRendererChoice& choice);
    // The software renderer drawing into a surface of that many pixels.
    static std::unique_ptr<Renderer> Offscreen(int width, int height);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    int outputWidth() const;
    int outputHeight() const;
    bool software() const { return software_; }
    // Drawing into our own surface only: a new surface of that size.
    void ResizeOffscreen(int width, int height);

    // Draws and shows `list` unless it equals the last one drawn and nothing marked the output
    // dirty (a resized or uncovered window). Returns whether it drew. Only the area where the list
    // differs from the last one is drawn again: into our own surface (offscreen, or a software
    // window, which is shown that area of it), or into a kept frame texture that each shown frame
    // copies to the window. A hardware window, or one whose renderer has no render targets, draws
    // every frame whole.
    bool Render(const DrawList& list);
    // Render with the list last given, which its caller knows to be unchanged: nothing is compared,
    // and it is drawn again only when the output was marked dirty.
    bool RenderUnchanged();
    void MarkDirty() { dirty_ = true; }
    // The renderer lost its render targets' pixels, or its device and with it every texture.
    void OnTargetsReset() { dirty_ = true; }
    void OnDeviceReset();
    // Whether a window's frames are kept in a texture between frames (so drawn in part).
    bool keepsWindowFrame() const { return frame_ != nullptr || window_ != nullptr; }
    long framesDrawn() const { return framesDrawn_; }
    // Quads drawn since the start, those hidden whole under an opaque one left out.
    long quadsDrawn() const { return quadsDrawn_; }
    // The output pixels the last frame drew (all of them, unless only a part changed).
    const PixelRect& lastDrawnArea() const { return area_; }

    // Downscaled copies are kept within this many bytes (their pixels and GPU copies), the least
    // recently drawn going first; copies drawn in the frame under way stay even beyond it.
    static constexpr size_t kScaledCopyBudget = size_t{12} << 20;
    void SetScaledCopyBudget(size_t bytes) { scaledBudget_ = bytes; }
    size_t scaledCopyBytes() const { return scaledBytes_; }
    // A picture read from a file that has been in no draw list for this many frames (a hidden
    // panel's) lets its pixels go; it is read again when it is next drawn. Copies not drawn from
    // for as long go too.
    static constexpr long kFramesKeptUnlisted = 60;
    // Frames left unchanged look for such pictures this often.
    static constexpr long kSweepEveryUnchanged = 30;

    // The last drawn frame as a 32-bit surface (the caller frees it), or as a PNG file.
    SDL_Surface* ReadPixels();
    bool SaveScreenshot(const std::string& path);

  private:
    friend class Texture;
    Renderer(SDL_Renderer* renderer, SDL_Surface* target, bool software);
    void ReleaseTextures();
    // A window's kept frame of that size, made the render target; false when the renderer cannot
    // keep one, so the window is drawn whole. A new texture marks the output dirty.
    bool TargetFrame(int width, int height);
    void ShowFrame();
    static std::unique_ptr<Renderer> SoftwareWindow(SDL_Window* window);
    // Copies what the frame drew in our own surface into a software window's framebuffer.
    void ShowOnWindow(const PixelRect& area);
    void Draw(const DrawList& list, const PixelRect& area);
    bool DrawnWhole(const engine::DrawQuad& quad) const;
    // Draws the quad in its clip, or, given `parts` (output rectangles), only there where it can be
    // drawn in parts with each pixel as drawn whole.
    void DrawQuad(const engine::DrawQuad& quad, const DrawList& list, const std::vector<PixelRect>* parts);
    // The output pixels the quad may draw in this frame: its clip inside the frame's area.
    PixelRect ClipOf(const engine::DrawQuad& quad, const DrawList& list) const;
    void SetClip(const PixelRect& clip);
    // Calls `draw` with the clip, or with each of the parts inside it.
    static void EachPart(const PixelRect& clip, const std::vector<PixelRect>* parts,
                         const std::function<void(const PixelRect&)>& draw);
    // Software into our own surface: an untinted picture stretched linearly, pixel for pixel as SDL
    // stretches it, in `clip` or in its `parts`. False when it leaves the quad to SDL.
    bool StretchOntoTarget(SDL_Surface* source, SDL_Rect src, const PixelRect& placed, const PixelRect& clip,
                           const std::vector<PixelRect>* parts, bool opaque);
    // Whether the quad draws its texture whole.
    static bool DrawsWhole(const engine::DrawQuad& quad);
    // The source rectangle and the destination of an upright textured quad, drawn from its
    // downscaled copy or not, a scaled one cropped to what shows; false when nothing shows.
    bool Place(const engine::DrawQuad& quad, const DrawList& list, bool scaledCopy, SDL_Rect& src,
               SDL_FRect& dst) const;
    // The output pixels an opaque quad surely paints in the frame under way.
    PixelRect PaintedPixels(const engine::DrawQuad& quad, const DrawList& list) const;
    void DrawGeometry(const engine::DrawQuad& quad);
    // Software into our own surface: blends a translucent fill (no `source`) or an opaque picture
    // at one scale faded by the quad's alpha itself, inside `part`. False when it leaves the quad
    // to SDL.
    bool BlendOntoTarget(const engine::DrawQuad& quad, const DrawList& list, const SDL_FRect& dst,
                         SDL_Surface* source, int srcX, int srcY, const PixelRect& part);
    // Output pixels a quad can reach: the output inside its clip.
    SDL_FRect VisibleArea(const engine::DrawQuad& quad, const DrawList& list) const;
    // False when nothing of `dst` is visible.
    static bool CropToVisible(SDL_Rect& src, SDL_FRect& dst, const SDL_FRect& visible);
    SDL_Texture* Upload(Texture& texture);
    // The texture's pixels, read again first when they were let go; none when they cannot be.
    SDL_Surface* Pixels(Texture& texture);
    // The texture to draw for an upright quad of that many pixels: a downscaled copy when the
    // source is much larger and the size has held for two frames, else the full texture.
    SDL_Texture* ChooseScaled(Texture& texture, int width, int height, bool wholeTexture, bool& scaled);
    // Software only: a kept copy of the drawn source with `color` multiplied in, or none to draw
    // tinted. Instead of a kept copy, `part` may get one of only the `drawn` source rectangle,
    // for this draw (the caller destroys it). `oneScale`: drawn at its own size.
    SDL_Texture* TintedCopy(Texture& texture, bool scaled, const Color& color, const SDL_Rect& drawn,
                            bool oneScale, SDL_Texture*& part);
    void Forget(Texture& texture) { textures_.erase(&texture); }
    void ForgetScaledCopy(Texture& texture);
    void EvictScaledCopies();
    // Notes which textures the list draws and lets go of the pixels of those long out of it.
    void NoteListed(const DrawList& list);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;
    // A software window shown from `target_`; none offscreen and for SDL's window renderers.
    SDL_Window* window_ = nullptr;
    bool software_ = false;
    // A window's last frame and whether the renderer can keep one.
    SDL_Texture* frame_ = nullptr;
    bool canKeepFrame_ = false;
    bool dirty_ = true;
    long framesDrawn_ = 0;
    long quadsDrawn_ = 0;
    // Frames rendered or skipped as unchanged: the clock by which unused copies go.
    long clock_ = 0;
    DrawList last_;
    // The clip rectangle last handed to SDL, when known.
    PixelRect clipSet_;
    bool clipKnown_ = false;
    // The output, the area the frame under way draws, and whether that is the whole output.
    PixelRect output_;
    PixelRect area_;
    bool whole_ = true;
    std::unordered_set<Texture*> textures_;
    size_t scaledBytes_ = 0;
    size_t scaledBudget_ = kScaledCopyBudget;
};

}  // namespace engine
