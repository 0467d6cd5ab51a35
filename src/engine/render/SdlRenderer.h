// The SDL backend for draw lists. Offscreen it draws into an opaque 1080 x 1920
// surface with SDL's software renderer: deterministic, and it needs no display.
// For a window it draws at the window's real pixel size, the canvas scaled to
// fit and letterboxed, so art and text stay crisp at any size. A window frame
// is presented only when it differs visibly from the one on screen (pictures
// covered by an opaque one left out, see Occlusion.h and FrameChange.h), so an
// idle window costs next to nothing and a slow animation only the frames it needs.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/render/DrawList.h"

namespace engine {

class Window;

// Cache budgets; the least recently used textures go first. The board at
// rest holds 13-17 MB of pictures (its background alone is 8 MB at 1080 x
// 1920), with a dialog popping in about 25 MB; more is only kept for later,
// and in a CJK window a long session's peak is the caches full.
struct RenderLimits {
    std::size_t spriteTextures = 2048;
    std::size_t spriteBytes = 32u << 20;
    std::size_t textTextures = 512;
    std::size_t textBytes = 8u << 20;
};

// Which renderer a window gets. Auto takes OpenGL unless it is a software
// rasteriser (llvmpipe, softpipe, swrast: a machine without a GPU driver),
// where SDL's own software renderer draws the same frames for less.
enum class RendererChoice { Auto, Gl, Software };

struct RenderStats {
    std::size_t spriteTextures = 0;
    std::size_t spriteBytes = 0;
    std::size_t rasterisations = 0;  // sprite pictures made so far
    std::size_t textTextures = 0;
    std::size_t textBytes = 0;
    std::size_t fonts = 0;
    std::size_t fontFileBytes = 0;  // the font files open fonts read (each mapped once, when a text needs it)
    std::size_t presented = 0;      // window frames presented so far
    std::size_t stillFrames = 0;    // window: the frames in a row that repeated the one before
    std::size_t lastAreas = 0;      // window: the parts the last presented frame was drawn in; 0: drawn whole
    float lastDrawnShare = 0.0f;    // window: the share of the canvas the last presented frame drew again
    std::size_t picturesDrawn = 0;  // sprite pictures drawn so far (texts not counted)
    std::size_t blendedPixels = 0;  // target pixels within the boxes of blended pictures and fills, clipped
};

// A moment in the use of the renderer's caches (see ReleaseUnusedSince).
struct CacheMoment {
    std::size_t pictures = 0;
    std::size_t texts = 0;
    std::size_t shapedTexts = 0;
};

class SdlRenderer final : public RenderBackend {
public:
    // Both need a live SdlSystem (video only for a window). nullptr, and a log
    // line, when SDL cannot make the renderer.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(const AssetStore& assets, RenderLimits limits = {});
    // OpenGL (with vsync) or software, as `choice` says; software when OpenGL cannot be had.
    static std::unique_ptr<SdlRenderer> CreateForWindow(Window& window, const AssetStore& assets,
                                                        RendererChoice choice = RendererChoice::Auto,
                                                        RenderLimits limits = {});

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the frame and presents it: Draw, then Present.
    void Render(const DrawList& list) override;
    // A window app that paces its frames draws one first and presents it at
    // the display's refresh, so frames of unequal cost are shown evenly spaced.
    void Draw(const DrawList& list);
    // Shows what Draw drew, if the frame changed what the screen shows; in
    // software only the areas it drew again go to the window.
    void Present();
    // Present itself waits for the display's refresh (OpenGL with vsync).
    bool PresentWaitsForRefresh() const;
    // A window's scene has changed: the frame on screen stays under the next
    // ones until they cover the whole canvas with opaque pictures (a second
    // at most), so a scene that starts empty or fades in never shows black.
    void KeepShowingUntilCovered();
    // How far the caches' use has come: a moment to forget from.
    CacheMoment CacheUses() const;
    // A window's screen has come to rest: the frame on screen is drawn again
    // whole, and every picture and text that neither it nor any frame since
    // `since` used is forgotten, and every font it does not use, and the
    // pages read of the font files, so what a closed dialog or a finished
    // effect held goes back. Fonts go at once: a CJK face holds megabytes of
    // tables and opens again in a few ms, where a picture is small and
    // rasterising it again makes a frame late.
    void ReleaseUnusedSince(const CacheMoment& since);
    void ReleaseUnused() { ReleaseUnusedSince(CacheUses()); }
    // For a window the last list is drawn again offscreen, so a screenshot is
    // the same 1080 x 1920 image whatever the window's size.
    bool SavePng(const std::string& path) override;

    RenderStats Stats() const;
    // For a window: which renderer draws and why ("software (OpenGL is llvmpipe ...)").
    const std::string& Description() const;

private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
