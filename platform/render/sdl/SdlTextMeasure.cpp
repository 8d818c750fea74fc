/*
 * Measures a text command without drawing it, for layout checks against the rect it must fit.
 * MeasureText picks font, size and wrap width by the same rules as DrawText and shares its font
 * cache, but keeps no rendered text, so each call renders the block again.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/sdl/SdlRenderer.h"

namespace tindrel::render {

namespace {

// Where SDL_ttf may break a line.
bool IsBreak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Skips a run of breaks, then measures up to the next one, so repeated spaces add no empty words.
// A word that cannot be sized is passed over, and a text without words gives 0.
int WidestWord(TTF_Font* font, const std::string& text) {
    int widest = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBreak(text[at])) ++at;
        std::size_t end = at;
        while (end < text.size() && !IsBreak(text[end])) ++end;
        if (end > at) {
            int width = 0, height = 0;
            if (TTF_SizeUTF8(font, text.substr(at, end - at).c_str(), &width, &height) == 0) {
                widest = std::max(widest, width);
            }
        }
        at = end;
    }
    return widest;
}

}  // namespace

// Sized by rendering the block as DrawText does: SDL_ttf has no size query
// for wrapped text, and its wrapped surface is exactly what gets blitted.
TextExtent SdlRenderer::MeasureText(const DrawCommand& command) {
    TextExtent extent;
    if (command.Kind != DrawKind::Text) return extent;
    const ui::Rect bounds = command.Bounds();
    const int pixels = std::max(1, static_cast<int>(std::lround(command.FontPixels)));
    extent.WrapWidth = std::max(1, static_cast<int>(std::lround(bounds.width)));
    const std::string file = command.Font != nullptr ? command.Font->File : "DejaVuSans.ttf";
    TTF_Font* font = Font(file, pixels);
    if (font == nullptr) return extent;
    const std::string text(command.Value);
    if (SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, extent.WrapWidth)) {
        extent.Width = surface->w;
        extent.Height = surface->h;
        SDL_FreeSurface(surface);
    }
    extent.WidestWord = WidestWord(font, text);
    // Set even when nothing was rendered, as with an empty text: it tells that a font was found.
    extent.Measured = true;
    return extent;
}

}  // namespace tindrel::render
