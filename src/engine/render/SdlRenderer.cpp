#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/CanvasSize.h"
#include "engine/core/Letterbox.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/AreaMerge.h"
#include "engine/render/FillShape.h"
#include "engine/render/FrameChange.h"
#include "engine/render/GlProbe.h"
#include "engine/render/Occlusion.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TurnedPicture.h"

namespace engine {

namespace {

int Round(float v) { return static_cast<int>(std::lround(v)); }

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// How much of the canvas a frame's areas cover (two that overlap count twice).
float CanvasShare(std::span<const CanvasRect> areas) {
    float covered = 0.0f;
    for (const CanvasRect& a : areas) {
        float w = std::min(a.max.x, kCanvasWidth) - std::max(a.min.x, 0.0f);
        float h = std::min(a.max.y, kCanvasHeight) - std::max(a.min.y, 0.0f);
        if (w > 0 && h > 0) covered += w * h;
    }
    return covered / (kCanvasWidth * kCanvasHeight);
}

// What is left to modulate by once a texture has the tint's colour baked in.
Color Modulation(Color tint, const SpriteTexture* texture) {
    return texture && texture->tintBaked ? Color{255, 255, 255, tint.a} : tint;
}

}  // namespace

struct SdlRenderer::Impl {
    Impl(SurfacePtr surface, RendererPtr sdlRenderer, SDL_Window* sdlWindow, const AssetStore& assetStore,
         RenderLimits cacheLimits)
        : assets(assetStore),
          limits(cacheLimits),
          window(sdlWindow),
          software(IsSoftware(sdlRenderer.get())),
          target(std::move(surface)),
          renderer(std::move(sdlRenderer)),
          canvas(software ? std::make_unique<SoftwareCanvas>(renderer.get(), window, target.get()) : nullptr),
          sprites(renderer.get(), software, assets, limits.spriteTextures, limits.spriteBytes),
          text(renderer.get(), canvas.get(), limits.textTextures, limits.textBytes) {
        if (window) SDL_AddEventWatch(&Impl::WatchWindow, this);
    }

    ~Impl() {
        if (window) SDL_DelEventWatch(&Impl::WatchWindow, this);
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // What is on screen is lost when the window is uncovered or changes.
    static int WatchWindow(void* self, SDL_Event* event) {
        auto* impl = static_cast<Impl*>(self);
        if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(impl->window)) {
            impl->onScreenValid = false;
        }
        return 0;
    }

    // Draws what of `list` the screen does not show yet, for Present.
    void DrawFrame(const DrawList& list);
    void Present();
    // Draws the list, or only its parts within `areas` (empty: all of it); `still`: the list repeats the frame before.
    // `again`: the frame just drawn, drawn again as it was (each picture from the raster it was drawn from).
    void Draw(const DrawList& list, std::span<const CanvasRect> areas = {}, bool still = false, bool again = false);
    // Fills `clip` with the clear colour and draws there what reaches it.
    void DrawWithin(const DrawList& list, const SDL_Rect& clip);
    // The commands from `first` to before `end` that reach `clip`, clipped to it; `fill`: the clear colour first.
    void DrawRange(const DrawList& list, std::size_t first, std::size_t end, const SDL_Rect& clip, bool fill);
    // The part of `clip` that a picture of the list surely covers opaquely, and that picture's index: the one
    // that leaves the most undrawn under it.
    std::pair<SDL_Rect, std::size_t> LargestCover(const DrawList& list, const SDL_Rect& clip);
    std::optional<CanvasRect> OpaqueArea(const SpriteDraw& sprite);
    // Where a command may paint; a turned picture, once drawn, within the circle its visible pixels reach.
    CanvasRect ReachOf(const DrawCommand& command);
    void DrawSprite(const SpriteDraw& sprite);
    // Counts a drawn sprite for the stats: its box of `size` about `centre`, turned, clipped.
    void Count(const SpriteDraw& sprite, const SpriteTexture* texture, Vec2 centre, Vec2 size);
    void DrawRect(const SpriteDraw& sprite, const UvRect& uv, const SpriteTexture* texture, Vec2 centre, Vec2 size);
    void DrawGeometry(const SpriteDraw& sprite, const FillShape& shape, const SpriteTexture* texture, Vec2 centre,
                      Vec2 size);
    // Software: the picture turned from its own pixels, untinted; false when it cannot be.
    bool DrawTurned(const SpriteDraw& sprite, const SpriteTexture& texture, Vec2 centre, Vec2 size);

    AssetStore assets;
    RenderLimits limits;
    SDL_Window* window;  // null offscreen
    bool software;
    SurfacePtr target;   // offscreen only
    RendererPtr renderer;
    std::unique_ptr<SoftwareCanvas> canvas;  // software only
    SpriteTextures sprites;
    TextPainter text;
    Letterbox placement;
    PixelSize output{static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)};
    DrawList last;      // window: on screen, the hidden pictures left out
    DrawList previous;  // window: the frame before, presented or not
    DrawList visible;
    DrawList onScreen;  // window: `previous` as drawn in parts, the slight changes that wait as they were
    DrawList underlay;  // window: the last scene's frame, under the new one until it is covered
    DrawList withUnderlay;
    int underlayFrames = 0;
    std::size_t presented = 0;
    std::size_t stillFrames = 0;
    std::size_t lastAreas = 0;
    float lastDrawnShare = 0.0f;
    // Where pictures drawn from a raster of another size, as they move, may have painted: in the frame being
    // drawn, and in the one on screen. A window draws them again once they stop, so that no picture is left
    // on screen half drawn in motion and half at rest where an area's edge cuts it.
    std::vector<CanvasRect> moving;
    std::vector<CanvasRect> movedOnScreen;
    std::size_t picturesDrawn = 0;
    std::size_t blendedPixels = 0;
    SDL_Rect drawClip{};  // where the commands being drawn are clipped to
    bool drawn = false;                  // window: a frame drawn and not presented yet
    std::vector<SDL_Rect> drawnClips;    // window, software: where it was drawn; empty: everywhere
    std::string description;
    bool onScreenValid = false;
    std::unique_ptr<SdlRenderer> screenshots;  // window only, made on first use
};

void SdlRenderer::Impl::DrawFrame(const DrawList& list) {
    if (!window) {
        Draw(list);
        SDL_RenderFlush(renderer.get());
        return;
    }
    PixelSize now;
    SDL_GetRendererOutputSize(renderer.get(), &now.w, &now.h);
    bool resized = now != output;
    if (resized) {
        output = now;
        placement = Letterbox::Fit({static_cast<float>(now.w), static_cast<float>(now.h)});
    }
    const DrawList* frame = &list;
    if (underlayFrames > 0) {
        withUnderlay.clear = underlay.clear;
        withUnderlay.commands = underlay.commands;
        withUnderlay.commands.insert(withUnderlay.commands.end(), list.commands.begin(), list.commands.end());
        frame = &withUnderlay;
    }
    std::size_t underlayShown = DropHidden(*frame, [this](const SpriteDraw& sprite) { return OpaqueArea(sprite); },
                                           visible, underlay.commands.size());
    if (underlayFrames > 0 && (underlayShown == 0 || --underlayFrames == 0)) {
        underlayFrames = 0;
        underlay.commands.clear();
    }
    // A frame that repeats the one before ends an animation: shown exactly, however slight.
    bool settled = visible == previous;
    stillFrames = settled ? stillFrames + 1 : 0;
    std::swap(previous, visible);
    std::vector<CanvasRect> areas;
    const DrawList* drawnList = &previous;
    if (onScreenValid && !resized) {
        FrameChange change = CompareFrames(last, previous, placement.scale);
        // Pictures drawn in motion that have come to rest with the frame.
        const bool stopped = settled && !movedOnScreen.empty();
        if ((change == FrameChange::None && !stopped) || (change == FrameChange::Slight && !settled)) return;
        // The software renderer draws into the window's own pixels, which keep the frame on screen: only
        // the changed parts are drawn again, and where pictures drawn in motion were. A settled frame is
        // drawn whole, the same however it was reached; one that only stops such pictures, there.
        if (software && change == FrameChange::None) {
            areas = MergeAreas(movedOnScreen);
        } else if (software && !settled) {
            areas = ChangedAreas(last, previous, placement.scale, onScreen,
                                 [this](const DrawCommand& command) { return ReachOf(command); })
                        .value_or(std::vector<CanvasRect>{});
            // The areas are drawn as the screen will show them: a slight change waiting there stays as it
            // is elsewhere.
            if (!areas.empty()) {
                drawnList = &onScreen;
                if (!movedOnScreen.empty()) {
                    areas.insert(areas.end(), movedOnScreen.begin(), movedOnScreen.end());
                    areas = MergeAreas(areas);
                }
            }
        }
    }
    Draw(*drawnList, areas, settled);
    drawn = true;
    lastAreas = areas.size();
    lastDrawnShare = areas.empty() ? 1.0f : CanvasShare(areas);
    last = *drawnList;
    onScreenValid = true;
}

void SdlRenderer::Impl::Present() {
    if (!drawn) return;
    drawn = false;
    ++presented;
    if (drawnClips.empty()) {
        SDL_RenderPresent(renderer.get());
        return;
    }
    // SDL's own present sends the whole window.
    SDL_RenderFlush(renderer.get());
    if (SDL_UpdateWindowSurfaceRects(window, drawnClips.data(), static_cast<int>(drawnClips.size())) != 0) {
        SDL_RenderPresent(renderer.get());
    }
}

void SdlRenderer::KeepShowingUntilCovered() {
    constexpr int kLongestHold = 60;
    if (!impl_->window || !impl_->onScreenValid) return;
    impl_->underlay = impl_->last;
    impl_->underlayFrames = kLongestHold;
}

CacheMoment SdlRenderer::CacheUses() const {
    TextPainter::Moment texts = impl_->text.Uses();
    return {impl_->sprites.Uses(), texts.textures, texts.shaped};
}

void SdlRenderer::ReleaseUnusedSince(const CacheMoment& since) {
    Impl& impl = *impl_;
    if (!impl.window || !impl.onScreenValid || impl.underlayFrames > 0) return;
    const std::size_t fontsNow = impl.text.Uses().fonts;
    impl.Draw(impl.last, {}, false, true);
    SDL_RenderPresent(impl.renderer.get());
    impl.sprites.ForgetUnusedSince(since.pictures);
    impl.text.ForgetUnusedSince({fontsNow, since.texts, since.shapedTexts});
}

std::optional<CanvasRect> SdlRenderer::Impl::OpaqueArea(const SpriteDraw& sprite) {
    Vec2 corner = sprite.box.center - sprite.box.size * 0.5f;
    if (sprite.sprite.empty()) return CanvasRect{corner, corner + sprite.box.size};
    Vec2 size = sprite.box.size * placement.scale;
    const SpriteTexture* texture = sprites.Existing(sprite.sprite, {Round(size.x), Round(size.y)}, sprite.color);
    if (!texture) return std::nullopt;
    UvRect core = texture->opaque ? UvRect{} : texture->opaqueCore;
    if (sprite.flipX) core = {1.0f - core.u1, core.v0, 1.0f - core.u0, core.v1};
    // Pictures land on whole pixels, and their edge pixels are blended: two pixels in from each side.
    float margin = 2.0f / placement.scale;
    Vec2 span = sprite.box.size;
    return CanvasRect{{corner.x + core.u0 * span.x + margin, corner.y + core.v0 * span.y + margin},
                      {corner.x + core.u1 * span.x - margin, corner.y + core.v1 * span.y - margin}};
}

CanvasRect SdlRenderer::Impl::ReachOf(const DrawCommand& command) {
    CanvasRect reach = Reach(command);
    const auto* sprite = std::get_if<SpriteDraw>(&command);
    if (!sprite || sprite->box.angle == 0.0f || sprite->sprite.empty()) return reach;
    Vec2 size = sprite->box.size * placement.scale;
    const SpriteTexture* texture = sprites.Existing(sprite->sprite, {Round(size.x), Round(size.y)}, sprite->color);
    if (!texture || texture->opaque || texture->visibleRows.empty()) return reach;
    // In canvas pixels, a pixel more for the nearest sample.
    float texels = std::min(static_cast<float>(texture->size.w) / sprite->box.size.x,
                            static_cast<float>(texture->size.h) / sprite->box.size.y);
    float radius = VisibleRadius(texture->visibleRows, texture->size) / texels + 1.0f / placement.scale;
    Vec2 around{radius, radius};
    CanvasRect circle{sprite->box.center - around, sprite->box.center + around};
    return {{std::max(reach.min.x, circle.min.x), std::max(reach.min.y, circle.min.y)},
            {std::min(reach.max.x, circle.max.x), std::min(reach.max.y, circle.max.y)}};
}

void SdlRenderer::Impl::Draw(const DrawList& list, std::span<const CanvasRect> areas, bool still, bool again) {
    if (again) {
        sprites.RepeatFrame();
    } else {
        sprites.BeginFrame(still);
    }
    moving.clear();
    drawnClips.clear();
    SDL_Renderer* r = renderer.get();
    SDL_Rect canvasRect{Round(placement.offset.x), Round(placement.offset.y), Round(kCanvasWidth * placement.scale),
                        Round(kCanvasHeight * placement.scale)};
    if (areas.empty()) {
        if (window) {
            SDL_RenderSetClipRect(r, nullptr);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
        }
        DrawWithin(list, canvasRect);
        movedOnScreen = moving;
        return;
    }
    for (const CanvasRect& area : areas) {
        Vec2 from = placement.ToTarget(area.min);
        Vec2 to = placement.ToTarget(area.max);
        // Two pixels more for blended edges.
        SDL_Rect changed{static_cast<int>(std::floor(from.x)) - 2, static_cast<int>(std::floor(from.y)) - 2, 0, 0};
        changed.w = static_cast<int>(std::ceil(to.x)) + 2 - changed.x;
        changed.h = static_cast<int>(std::ceil(to.y)) + 2 - changed.y;
        SDL_Rect clip{};
        if (!SDL_IntersectRect(&canvasRect, &changed, &clip)) continue;
        DrawWithin(list, clip);
        if (software) drawnClips.push_back(clip);
    }
    // The areas held every picture drawn in motion that the screen showed.
    movedOnScreen = moving;
}

std::pair<SDL_Rect, std::size_t> SdlRenderer::Impl::LargestCover(const DrawList& list, const SDL_Rect& clip) {
    SDL_Rect best{};
    std::size_t at = 0;
    double saved = 0;  // the covered pixels times the commands drawn before the cover, which they need not
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const auto* sprite = std::get_if<SpriteDraw>(&list.commands[i]);
        if (!sprite || !MayCover(*sprite)) continue;
        std::optional<CanvasRect> core = OpaqueArea(*sprite);
        if (!core) continue;
        // Whole pixels within the core.
        Vec2 from = placement.ToTarget(core->min);
        Vec2 to = placement.ToTarget(core->max);
        SDL_Rect inside{static_cast<int>(std::ceil(from.x)), static_cast<int>(std::ceil(from.y)), 0, 0};
        inside.w = static_cast<int>(std::floor(to.x)) - inside.x;
        inside.h = static_cast<int>(std::floor(to.y)) - inside.y;
        SDL_Rect covered{};
        if (!SDL_IntersectRect(&inside, &clip, &covered)) continue;
        double saves = static_cast<double>(covered.w) * covered.h * static_cast<double>(i + 1);
        if (saves > saved) {
            best = covered;
            at = i;
            saved = saves;
        }
    }
    return {best, at};
}

void SdlRenderer::Impl::DrawWithin(const DrawList& list, const SDL_Rect& clip) {
    // What is under an opaque picture before it is drawn only to be covered (the board under a dialog's
    // panel, its dim and the light turning behind it): around the panel, then from the panel on, everywhere.
    auto [hole, cover] = LargestCover(list, clip);
    if (hole.w * hole.h * 8 < clip.w * clip.h) {
        DrawRange(list, 0, list.commands.size(), clip, true);
        return;
    }
    const std::array<SDL_Rect, 4> around{
        SDL_Rect{clip.x, clip.y, clip.w, hole.y - clip.y},
        SDL_Rect{clip.x, hole.y + hole.h, clip.w, clip.y + clip.h - hole.y - hole.h},
        SDL_Rect{clip.x, hole.y, hole.x - clip.x, hole.h},
        SDL_Rect{hole.x + hole.w, hole.y, clip.x + clip.w - hole.x - hole.w, hole.h},
    };
    for (const SDL_Rect& part : around) {
        if (part.w > 0 && part.h > 0) DrawRange(list, 0, cover, part, true);
    }
    DrawRange(list, cover, list.commands.size(), clip, false);
}

void SdlRenderer::Impl::DrawRange(const DrawList& list, std::size_t first, std::size_t end, const SDL_Rect& clip,
                                  bool fill) {
    SDL_Renderer* r = renderer.get();
    SDL_RenderSetClipRect(r, &clip);
    drawClip = clip;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    if (fill) {
        SDL_SetRenderDrawColor(r, list.clear.r, list.clear.g, list.clear.b, 255);
        SDL_RenderFillRect(r, &clip);
    }
    if (canvas) canvas->SetClip({clip.x, clip.y, clip.w, clip.h});
    // What may paint into the clip: four pixels more for blended edges.
    Vec2 margin{4.0f / placement.scale, 4.0f / placement.scale};
    CanvasRect reach{placement.ToCanvas({static_cast<float>(clip.x), static_cast<float>(clip.y)}) - margin,
                     placement.ToCanvas({static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)}) +
                         margin};
    for (std::size_t i = first; i < end; ++i) {
        const DrawCommand& command = list.commands[i];
        if (!Reach(command).Overlaps(reach)) continue;
        if (const auto* sprite = std::get_if<SpriteDraw>(&command)) {
            DrawSprite(*sprite);
        } else {
            text.Draw(std::get<TextDraw>(command), placement);
        }
    }
}

void SdlRenderer::Impl::DrawSprite(const SpriteDraw& sprite) {
    if (sprite.color.a == 0) return;
    FillShape shape = ComputeFillShape(sprite.fill, sprite.fillAmount, sprite.fillOrigin, sprite.fillClockwise);
    if (shape.empty) return;
    Vec2 centre = placement.ToTarget(sprite.box.center);
    Vec2 size = sprite.box.size * placement.scale;
    if (size.x < 0.5f || size.y < 0.5f) return;
    const SpriteTexture* texture = nullptr;
    if (!sprite.sprite.empty()) {
        const PixelSize drawnSize{Round(size.x), Round(size.y)};
        texture = sprites.Get(sprite.sprite, drawnSize, sprite.color);
        if (!texture) return;
        if (texture->size != RasterSizer::Clamp(drawnSize)) moving.push_back(ReachOf(sprite));
        SDL_BlendMode blend = texture->opaque && sprite.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_SetTextureBlendMode(texture->texture, blend);
    }
    Count(sprite, texture, centre, size);
    // SDL's software renderer turns a picture by making a smoothed turned copy of it first, every draw.
    bool turned = sprite.box.angle != 0.0f && (!texture || software);
    if (turned && texture && !shape.radial && shape.rect == UvRect{} && DrawTurned(sprite, *texture, centre, size)) {
        return;
    }
    if (shape.radial || turned) {
        DrawGeometry(sprite, shape, texture, centre, size);
    } else {
        DrawRect(sprite, shape.rect, texture, centre, size);
    }
}

void SdlRenderer::Impl::Count(const SpriteDraw& sprite, const SpriteTexture* texture, Vec2 centre, Vec2 size) {
    if (texture) ++picturesDrawn;
    if (sprite.color.a == 255 && (!texture || texture->opaque)) return;
    float rad = sprite.box.angle * 0.017453292f;
    float c = std::abs(std::cos(rad));
    float s = std::abs(std::sin(rad));
    Vec2 half{(size.x * c + size.y * s) * 0.5f, (size.x * s + size.y * c) * 0.5f};
    SDL_Rect box{Round(centre.x - half.x), Round(centre.y - half.y), Round(2.0f * half.x), Round(2.0f * half.y)};
    SDL_Rect within{};
    if (SDL_IntersectRect(&box, &drawClip, &within)) blendedPixels += static_cast<std::size_t>(within.w) * within.h;
}

void SdlRenderer::Impl::DrawRect(const SpriteDraw& sprite, const UvRect& uv, const SpriteTexture* texture,
                                 Vec2 centre, Vec2 size) {
    SDL_Renderer* r = renderer.get();
    Vec2 topLeft = centre - size * 0.5f;
    // The fill is cut in the picture's own space; a flipped picture shows it mirrored.
    float du0 = sprite.flipX ? 1.0f - uv.u1 : uv.u0;
    float du1 = sprite.flipX ? 1.0f - uv.u0 : uv.u1;
    SDL_FRect dst{topLeft.x + du0 * size.x, topLeft.y + uv.v0 * size.y, (du1 - du0) * size.x,
                  (uv.v1 - uv.v0) * size.y};
    if (!texture) {
        // SDL's software fill takes whole pixels, truncated, at least one wide.
        PixelRect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
                        std::max(static_cast<int>(dst.h), 1)};
        if (canvas && sprite.color.a != 255 && canvas->FillBlended(whole, sprite.color)) return;
        SDL_SetRenderDrawBlendMode(r, sprite.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, sprite.color.r, sprite.color.g, sprite.color.b, sprite.color.a);
        SDL_RenderFillRectF(r, &dst);
        return;
    }
    PixelSize tex = texture->size;
    SDL_Rect src{Round(uv.u0 * static_cast<float>(tex.w)), Round(uv.v0 * static_cast<float>(tex.h)), 0, 0};
    src.w = Round(uv.u1 * static_cast<float>(tex.w)) - src.x;
    src.h = Round(uv.v1 * static_cast<float>(tex.h)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    // A picture made at exactly the drawn size is placed on whole pixels, so
    // it is copied, not resampled: sharp, and the fast path in software.
    if (tex == PixelSize{Round(size.x), Round(size.y)}) {
        int left = Round(topLeft.x);
        int x = sprite.flipX ? tex.w - src.x - src.w : src.x;
        dst = {static_cast<float>(left + x), static_cast<float>(Round(topLeft.y) + src.y), static_cast<float>(src.w),
               static_cast<float>(src.h)};
    }
    Color mod = Modulation(sprite.color, texture);
    bool blended = !texture->opaque || mod.a != 255;
    // SDL's software blits of a blended picture scaled, faded or mirrored take its slow general paths,
    // and even its copy of a picture with alpha blends every pixel one by one.
    if (canvas && sprite.box.angle == 0.0f && blended &&
        canvas->Blend(texture->texture, texture->opaque, texture->visibleRows, {src.x, src.y, src.w, src.h},
                      {dst.x, dst.y}, {dst.w, dst.h}, sprite.flipX, mod.a)) {
        return;
    }
    SDL_SetTextureColorMod(texture->texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture->texture, mod.a);
    if (sprite.box.angle == 0.0f && !sprite.flipX) {
        SDL_RenderCopyF(r, texture->texture, &src, &dst);
        return;
    }
    SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
    SDL_RenderCopyExF(r, texture->texture, &src, &dst, sprite.box.angle, &pivot,
                      sprite.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool SdlRenderer::Impl::DrawTurned(const SpriteDraw& sprite, const SpriteTexture& texture, Vec2 centre, Vec2 size) {
    Color mod = Modulation(sprite.color, &texture);
    if (!canvas || mod.r != 255 || mod.g != 255 || mod.b != 255) return false;
    return canvas->BlendTurned(texture.texture, texture.opaque, texture.visibleRows, texture.size,
                               {centre, size, sprite.box.angle, sprite.flipX}, mod.a);
}

void SdlRenderer::Impl::DrawGeometry(const SpriteDraw& sprite, const FillShape& shape, const SpriteTexture* texture,
                                     Vec2 centre, Vec2 size) {
    std::array<Vec2, 8> uvs{};
    int count = shape.fanCount;
    if (shape.radial) {
        uvs = shape.fan;
    } else {
        const UvRect& q = shape.rect;
        uvs = {Vec2{q.u0, q.v0}, Vec2{q.u1, q.v0}, Vec2{q.u1, q.v1}, Vec2{q.u0, q.v1}};
        count = 4;
    }
    float rad = sprite.box.angle * 0.017453292f;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    Color mod = Modulation(sprite.color, texture);
    SDL_Color color{mod.r, mod.g, mod.b, mod.a};
    std::array<SDL_Vertex, 8> vertices{};
    for (int i = 0; i < count; ++i) {
        Vec2 uv = uvs[i];
        float x = (uv.x - 0.5f) * size.x * (sprite.flipX ? -1.0f : 1.0f);
        float y = (uv.y - 0.5f) * size.y;
        vertices[i].position = {centre.x + x * cs - y * sn, centre.y + x * sn + y * cs};
        vertices[i].color = color;
        vertices[i].tex_coord = {uv.x, uv.y};
    }
    std::array<int, 18> indices{};
    int indexCount = 0;
    for (int i = 1; i + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = i;
        indices[indexCount++] = i + 1;
    }
    SDL_Renderer* r = renderer.get();
    SDL_SetRenderDrawBlendMode(r, sprite.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, texture ? texture->texture : nullptr, vertices.data(), count, indices.data(), indexCount);
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(const AssetStore& assets, RenderLimits limits) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kCanvasWidth),
                                                      static_cast<int>(kCanvasHeight), 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        Log::Error(std::string("offscreen renderer could not be made: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(std::make_unique<Impl>(std::move(surface), std::move(renderer), nullptr, assets, limits)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(Window& window, const AssetStore& assets,
                                                          RendererChoice choice, RenderLimits limits) {
    SDL_Window* native = window.Native();
    RendererPtr renderer;
    if (choice != RendererChoice::Software) {
        renderer.reset(SDL_CreateRenderer(native, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) Log::Warning(std::string("no accelerated renderer, using software: ") + SDL_GetError());
    }
    std::string why;
    if (renderer) {
        std::string rasteriser = GlRendererName();
        why = " (OpenGL is " + (rasteriser.empty() ? std::string("unnamed") : rasteriser) + ")";
        if (choice == RendererChoice::Auto && IsSoftwareRasteriser(rasteriser)) renderer.reset();
    }
    if (!renderer) {
        // SDL would otherwise hand the software renderer's pixels to OpenGL to reach the window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(native, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        Log::Error(std::string("window renderer could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    std::string description = std::string(info.name) +
                              ((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? " with vsync" : " without vsync") + why;
    Log::Info("renderer: " + description);
    auto impl = std::make_unique<Impl>(nullptr, std::move(renderer), native, assets, limits);
    impl->description = std::move(description);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::Render(const DrawList& list) {
    impl_->DrawFrame(list);
    impl_->Present();
}

void SdlRenderer::Draw(const DrawList& list) { impl_->DrawFrame(list); }

void SdlRenderer::Present() { impl_->Present(); }

bool SdlRenderer::PresentWaitsForRefresh() const {
    SDL_RendererInfo info{};
    return !impl_->software && SDL_GetRendererInfo(impl_->renderer.get(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool SdlRenderer::SavePng(const std::string& path) {
    if (impl_->window) {
        if (!impl_->screenshots) impl_->screenshots = CreateOffscreen(impl_->assets, impl_->limits);
        if (!impl_->screenshots) return false;
        impl_->screenshots->Render(impl_->last);
        return impl_->screenshots->SavePng(path);
    }
    if (IMG_SavePNG(impl_->target.get(), path.c_str()) != 0) {
        Log::Error("screenshot could not be written to " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

const std::string& SdlRenderer::Description() const { return impl_->description; }

RenderStats SdlRenderer::Stats() const {
    return {impl_->sprites.Count(), impl_->sprites.Bytes(), impl_->sprites.Rasterisations(),
            impl_->text.Count(),    impl_->text.Bytes(),    impl_->text.Fonts(),
            impl_->text.FontFileBytes(), impl_->presented, impl_->stillFrames, impl_->lastAreas, impl_->lastDrawnShare,
            impl_->picturesDrawn, impl_->blendedPixels};
}

}  // namespace engine
