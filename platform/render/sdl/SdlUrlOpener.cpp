#include "platform/render/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace tindrel::render {

void SdlUrlOpener::Open(const std::string& url) {
    // The address itself stays out of the log: it may carry a player's data.
    if (SDL_OpenURL(url.c_str()) != 0) core::Log::Warning("SdlUrlOpener", std::string("No browser opened: ") + SDL_GetError());
}

}  // namespace tindrel::render
