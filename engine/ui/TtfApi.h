#pragma once
// The SDL2_ttf calls the labels make (internal to engine/ui), bound from the library when the
// first font is opened: runs that never draw a label never load it, nor SDL, FreeType and
// HarfBuzz behind it.
#include <SDL_ttf.h>

#include "engine/platform/SharedLibrary.h"

namespace engine {

// Every call, named as in SDL_ttf.h; SDL's own calls come through the same library.
#define ENGINE_TTF_CALLS(X)                                                                              \
    X(TTF_Init) X(TTF_Quit) X(TTF_OpenFont) X(TTF_CloseFont) X(TTF_SetFontStyle) X(TTF_FontAscent)   \
    X(TTF_FontDescent) X(TTF_FontLineSkip) X(TTF_GlyphIsProvided32) X(TTF_SizeUTF8)                  \
    X(TTF_RenderUTF8_Blended) X(SDL_GetError) X(SDL_ConvertSurfaceFormat) X(SDL_FreeSurface)

ENGINE_CALL_TABLE(TtfApi, ENGINE_TTF_CALLS);

// Loads the library on the first call; null (logged once) when it or one of its calls is missing,
// and labels draw placeholders.
inline const TtfApi* LoadTtf() { return SharedLibrary::LoadCalls<TtfApi>(SharedLibrary::kSdlTtf, "labels draw placeholders"); }

}  // namespace engine
