/*
 * Turns a draw list into SDL calls, and also provides an in-memory render target, PNG saving and
 * the translation of SDL pointer events. DrawFrame clears the target and walks the commands in
 * list order: it sets the command's clip, then tessellates a shape into triangles or sends a text
 * through a font cache and a texture cache. Once the list is done, textures that no command used
 * are dropped. SDL and SDL_ttf run while at least one counted session lives, which is why the
 * renderer and the image target each hold one.
 */
#include "platform/render/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/ui/input/EventSystem.h"

namespace tindrel::render {

namespace {

constexpr const char* Tag = "SdlRenderer";
constexpr const char* FallbackFont = "DejaVuSans.ttf";
constexpr int MousePointer = -1;

// Guards the count together with the starting and stopping it decides, so a second session waits
// until the first has finished starting the libraries.
std::mutex g_sessionMutex;
int g_sessions = 0;

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(ui::Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

// Treats the alignment as rows of three and takes the column from the remainder: a value of 5
// leaves 2, so right. The vertical part is applied later, when DrawText places the block.
int AlignOf(ui::Alignment align) {
    switch (static_cast<int>(align) % 3) {
        case 0: return TTF_WRAPPED_ALIGN_LEFT;
        case 2: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

}  // namespace

SdlSession::SdlSession() {
    std::lock_guard lock(g_sessionMutex);
    // Only the session that finds the count at 0 starts the libraries. The count rises either way,
    // so every destructor has one to take back.
    if (g_sessions++ > 0) return;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        core::Log::Error(Tag, std::string("SDL_Init failed: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) core::Log::Error(Tag, std::string("TTF_Init failed: ") + TTF_GetError());
}

SdlSession::~SdlSession() {
    std::lock_guard lock(g_sessionMutex);
    if (--g_sessions > 0) return;
    TTF_Quit();
    SDL_Quit();
}

std::filesystem::path SdlRenderer::DefaultFontFolder() {
#ifdef TINDREL_FONT_DIR
    return TINDREL_FONT_DIR;
#else
    return "/usr/share/fonts/truetype/dejavu";
#endif
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path fontFolder)
    : _renderer(renderer), _fontFolder(std::move(fontFolder)) {}

// The textures belong to the SDL renderer that was passed in, so that renderer must still be alive
// at this point. The session member is destroyed after this body, which keeps SDL_ttf running
// while the fonts are closed.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, entry] : _texts) SDL_DestroyTexture(entry.Texture);
    // A fallback face is held under the broken file's key too: close each once.
    std::set<TTF_Font*> open;
    for (auto& [key, font] : _fonts) {
        if (font != nullptr) open.insert(font);
    }
    for (TTF_Font* font : open) TTF_CloseFont(font);
}

void SdlRenderer::DrawFrame(const DrawList& list, ui::Color background) {
    const float height = list.ScreenSize().y;
    const SDL_Color clear = ToSdl(background);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    // Untextured triangles and the caret's fills take the renderer's own blend mode; without this
    // their alpha would not blend.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.Commands()) {
        SetClip(command.Clip, height);
        if (command.Kind == DrawKind::Shape) {
            DrawShape(command, height);
        } else {
            DrawText(command, height);
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Has to follow the whole list, because a text counts as used only once its command has been
    // drawn.
    DropUnusedTexts();
}

// Rounds the edges rather than the position and size, so two rects that share an edge still meet
// after rounding. With a height of 100, a clip at y 10 that is 20 high runs from row 70 to row 90.
// An inverted clip gets size 0 instead of a negative one.
void SdlRenderer::SetClip(const ui::Rect& clip, float height) {
    const int left = static_cast<int>(std::lround(clip.x));
    const int right = static_cast<int>(std::lround(clip.x + clip.width));
    const int top = static_cast<int>(std::lround(height - (clip.y + clip.height)));
    const int bottom = static_cast<int>(std::lround(height - clip.y));
    const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(_renderer, &rect);
}

// Both vertex buffers are members that are cleared and refilled, so their memory is reused from
// shape to shape. No index array is passed: every three vertices in a row form one triangle.
void SdlRenderer::DrawShape(const DrawCommand& command, float height) {
    _vertices.clear();
    Tessellate(command, _vertices);
    _sdlVertices.clear();
    for (const Vertex& v : _vertices) {
        _sdlVertices.push_back({{v.Position.x, height - v.Position.y}, ToSdl(v.Color), {0.0f, 0.0f}});
    }
    if (_sdlVertices.empty()) return;
    SDL_RenderGeometry(_renderer, nullptr, _sdlVertices.data(), static_cast<int>(_sdlVertices.size()), nullptr, 0);
}

// Looks up by file and size, since a face is opened at one size. The result is stored even when it
// is null, so a failed open is not repeated for that pair. The call to itself goes one step deep
// at most, because the fallback file has no further fallback.
TTF_Font* SdlRenderer::Font(const std::string& file, int pixels) {
    const auto key = std::make_pair(file, pixels);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((_fontFolder / file).string().c_str(), pixels);
    // The set holds file names without sizes, so a broken file drawn at 12 and at 20 pixels is
    // reported once.
    if (font == nullptr && _reportedFonts.insert(file).second) {
        core::Log::Warning(Tag, "Font file \"" + file + "\" will not open (" + TTF_GetError() + "): drawing with " +
                                    FallbackFont);
    }
    if (font == nullptr && file != FallbackFont) font = Font(FallbackFont, pixels);
    _fonts.emplace(key, font);
    return font;
}

void SdlRenderer::DrawText(const DrawCommand& command, float height) {
    const ui::Rect bounds = command.Bounds();
    const int pixels = std::max(1, static_cast<int>(std::lround(command.FontPixels)));
    const int wrap = std::max(1, static_cast<int>(std::lround(bounds.width)));
    const std::string file = command.Font != nullptr ? command.Font->File : FallbackFont;
    // Holds what shapes the rendered pixels. Tint and rect height are left out, so a colour fade
    // or a taller rect reuses the texture, while a new width or font size renders again.
    TextKey key{file, pixels, wrap, AlignOf(command.Align), std::string(command.Value)};
    auto it = _texts.find(key);
    if (it == _texts.end()) {
        TTF_Font* font = Font(file, pixels);
        if (font == nullptr) {
            DrawMissingText(command, height);
            return;
        }
        // The alignment is a setting on the font, which other texts of the same file and size
        // share, so it is set before each rendering.
        TTF_SetFontWrappedAlign(font, AlignOf(command.Align));
        TextEntry entry;
        entry.Font = font;
        const std::string text(command.Value);
        // Rendered in white because the colour modulation below multiplies: white times the tint
        // gives the tint. When no surface comes back, the entry is still stored with size 0, so
        // DrawCaret has a font to work with.
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrap)) {
            entry.Texture = SDL_CreateTextureFromSurface(_renderer, surface);
            entry.Width = surface->w;
            entry.Height = surface->h;
            SDL_FreeSurface(surface);
        }
        it = _texts.emplace(std::move(key), entry).first;
    }
    TextEntry& entry = it->second;
    entry.Used = true;
    const ui::Vector2 fractions = ui::AlignmentFractions(command.Align);
    // The fractions split the spare space, the vertical one counted down from the top: a block 120
    // wide in a rect 200 wide starts 40 in at a fraction of 0.5. Both results still have y
    // upwards.
    const float left = bounds.x + (bounds.width - static_cast<float>(entry.Width)) * fractions.x;
    const float top = bounds.y + bounds.height - (bounds.height - static_cast<float>(entry.Height)) * fractions.y;
    if (entry.Texture != nullptr) {
        const SDL_Color color = ToSdl(command.Tint);
        SDL_SetTextureColorMod(entry.Texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(entry.Texture, color.a);
        SDL_SetTextureBlendMode(entry.Texture, SDL_BLENDMODE_BLEND);
        const SDL_Rect target{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(height - top)),
                              entry.Width, entry.Height};
        SDL_RenderCopy(_renderer, entry.Texture, nullptr, &target);
    }
    if (command.Editing) DrawCaret(command, entry, left, top, height);
}

void SdlRenderer::DrawCaret(const DrawCommand& command, TextEntry& entry, float left, float top, float height) {
    TTF_Font* font = entry.Font;
    const float line = static_cast<float>(TTF_FontHeight(font));
    // An empty text has no block: its line stands where the alignment puts one line.
    if (entry.Height == 0) {
        const ui::Rect bounds = command.Bounds();
        top = bounds.y + bounds.height - (bounds.height - line) * ui::AlignmentFractions(command.Align).y;
    }
    const float bottom = entry.Height > 0 ? top - static_cast<float>(entry.Height) : top - line;
    // The end of a wrapped block's last line is not known here: its caret stands at the block's right edge.
    const float end = left + static_cast<float>(entry.Width);
    // Scales with the font but stays at least one pixel: size 14 gives 1, and size 40 gives 2.86,
    // rounded to 3.
    const float thickness = std::max(1.0f, std::round(command.FontPixels / 14.0f));
    const SDL_Color tint = ToSdl(command.Tint);
    SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
    const SDL_FRect caret{end, height - (bottom + line), thickness, line};
    SDL_RenderFillRectF(_renderer, &caret);

    const bool oneLine = static_cast<float>(entry.Height) < 1.5f * line;
    if (command.ComposedFrom >= command.Value.size() || !oneLine) return;
    // Measured once per start offset. The text is part of the entry's key, so a stored width
    // cannot belong to other words, and the initial npos differs from any offset that passed the
    // size check above.
    if (entry.PrefixBytes != command.ComposedFrom) {
        const std::string prefix(command.Value.substr(0, command.ComposedFrom));
        int width = 0;
        if (!prefix.empty()) TTF_SizeUTF8(font, prefix.c_str(), &width, nullptr);
        entry.PrefixBytes = command.ComposedFrom;
        entry.PrefixWidth = width;
    }
    const float from = left + static_cast<float>(entry.PrefixWidth);
    const SDL_FRect underline{from, height - (bottom + thickness), std::max(0.0f, end - from), thickness};
    SDL_RenderFillRectF(_renderer, &underline);
}

void SdlRenderer::DrawMissingText(const DrawCommand& command, float height) {
    const ui::Rect bounds = command.Bounds();
    const SDL_FRect rect{bounds.x, height - (bounds.y + bounds.height), bounds.width, bounds.height};
    SDL_SetRenderDrawColor(_renderer, 255, 0, 255, 255);
    SDL_RenderDrawRectF(_renderer, &rect);
}

// Sweeps out entries left unmarked and clears the mark on the rest, so each text must be drawn
// again in the next frame to stay.
void SdlRenderer::DropUnusedTexts() {
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (!it->second.Used) {
            SDL_DestroyTexture(it->second.Texture);
            it = _texts.erase(it);
        } else {
            it->second.Used = false;
            ++it;
        }
    }
}

SdlImageTarget::SdlImageTarget(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface == nullptr) {
        core::Log::Error(Tag, std::string("No image of that size: ") + SDL_GetError());
        // A 1 by 1 image takes the place of the one that failed, so the size and pixel methods
        // have a surface to read.
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
}

SdlImageTarget::~SdlImageTarget() {
    // The software renderer draws into the surface's memory, so it goes before the surface.
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

ui::Color SdlImageTarget::PixelAt(int x, int y) const {
    // Row 0 is the top of the image, so in one 100 high, y 0 reads row 99. Coordinates outside the
    // image give the clear colour.
    const int row = _surface->h - 1 - y;
    if (x < 0 || x >= _surface->w || row < 0 || row >= _surface->h) return ui::Color::Clear();
    const auto* bytes = static_cast<const std::uint8_t*>(_surface->pixels) + row * _surface->pitch + x * 4;
    return ui::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::vector<std::uint8_t> SdlImageTarget::Pixels() const {
    std::vector<std::uint8_t> pixels;
    const auto* bytes = static_cast<const std::uint8_t*>(_surface->pixels);
    for (int row = 0; row < _surface->h; ++row) {
        // Copied row by row because the pitch can exceed four bytes per pixel; the result carries
        // no padding.
        pixels.insert(pixels.end(), bytes + row * _surface->pitch, bytes + row * _surface->pitch + _surface->w * 4);
    }
    return pixels;
}

bool SdlImageTarget::SavePng(const std::filesystem::path& path) const {
    if (IMG_SavePNG(_surface, path.string().c_str()) == 0) return true;
    core::Log::Error(Tag, "Could not write " + path.string() + ": " + IMG_GetError());
    return false;
}

bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& path) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    // The PNG is written only if the pixels could be read. SDL_image reports through SDL's error
    // string, so one message serves both steps.
    bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
                 IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved) core::Log::Error(Tag, "Could not write " + path.string() + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

bool DispatchPointerEvent(const SDL_Event& event, ui::EventSystem& events, ui::Vector2 windowSize) {
    auto mouse = [&](int x, int y) { return ui::Vector2{static_cast<float>(x), windowSize.y - static_cast<float>(y)}; };
    // SDL gives touch positions as fractions of the window, unlike the mouse's pixels: a touch.y
    // of 0.25 in a window 800 high becomes 600.
    auto finger = [&](const SDL_TouchFingerEvent& touch) {
        return ui::Vector2{touch.x * windowSize.x, (1.0f - touch.y) * windowSize.y};
    };
    auto button = [](Uint8 sdlButton) {
        switch (sdlButton) {
            case SDL_BUTTON_RIGHT: return ui::PointerButton::Right;
            case SDL_BUTTON_MIDDLE: return ui::PointerButton::Middle;
            default: return ui::PointerButton::Left;
        }
    };
    // A button's press and release must carry the same id, so both cases take it from this one
    // mapping.
    auto mouseId = [](Uint8 sdlButton) {
        return sdlButton == SDL_BUTTON_RIGHT ? -2 : sdlButton == SDL_BUTTON_MIDDLE ? -3 : MousePointer;
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            events.PointerDown(mouseId(event.button.button), mouse(event.button.x, event.button.y),
                               button(event.button.button));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            events.PointerUp(mouseId(event.button.button), mouse(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            events.PointerMove(MousePointer, mouse(event.motion.x, event.motion.y));
            return true;
        case SDL_FINGERDOWN:
            events.PointerDown(static_cast<int>(event.tfinger.fingerId), finger(event.tfinger));
            return true;
        case SDL_FINGERMOTION:
            events.PointerMove(static_cast<int>(event.tfinger.fingerId), finger(event.tfinger));
            return true;
        case SDL_FINGERUP:
            events.PointerUp(static_cast<int>(event.tfinger.fingerId), finger(event.tfinger));
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_LEAVE) return false;
            events.PointerCancel(MousePointer);
            return true;
        default: return false;
    }
}

}  // namespace tindrel::render
