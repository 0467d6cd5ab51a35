/*
 * Frees each SDL object by the library call its pointer type selects.
 */
#include "engine/render/SdlHandles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

// This frees the renderer's remaining textures too, so a TexturePtr must be gone before its
// renderer.
void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

}  // namespace engine
