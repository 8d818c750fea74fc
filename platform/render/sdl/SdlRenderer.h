#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Geometry.h"
#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {
class EventSystem;
}

namespace tindrel::render {

// The size SdlRenderer gives a text command, in pixels: the wrapped block it
// blits (wrapped to the rect's width, as drawn) and the widest single word,
// which the wrap cannot fit into a narrower rect.
struct TextExtent {
    int Width = 0;
    int Height = 0;
    // The width the block was wrapped to: the rect's, rounded.
    int WrapWidth = 0;
    int WidestWord = 0;
    // False when no font opens: the renderer outlines the rect instead.
    bool Measured = false;
};

// SDL and SDL_ttf, started on first use and stopped with the last user.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// Draws a draw list with an SDL renderer: shapes as coloured triangles, texts
// through SDL_ttf wrapped to their rect's width, each cut to its clip rect.
// Screen y grows upwards in the list and downwards in SDL, so every point is
// flipped against the target's height. A font file that will not open falls
// back to DejaVu Sans (logged once); when that fails too the text's rect is
// outlined in magenta. Rendered texts are kept while they are drawn each frame.
class SdlRenderer {
public:
    // `fontFolder` holds the catalogue's font files.
    SdlRenderer(SDL_Renderer* renderer, std::filesystem::path fontFolder = DefaultFontFolder());
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    static std::filesystem::path DefaultFontFolder();

    // Clears the target to `background` and draws the list over it.
    void DrawFrame(const DrawList& list, ui::Color background = ui::Color::Black());

    // How large DrawFrame draws the text command: the same font (or its
    // fallback), size and wrap width. A shape command measures as nothing.
    TextExtent MeasureText(const DrawCommand& command);

private:
    struct TextEntry {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        bool Used = false;
        TTF_Font* Font = nullptr;
        // For an edited text: the width of its first PrefixBytes, where the composition starts.
        std::size_t PrefixBytes = std::string::npos;
        int PrefixWidth = 0;
    };
    using TextKey = std::tuple<std::string, int, int, int, std::string>;

    void SetClip(const ui::Rect& clip, float height);
    void DrawShape(const DrawCommand& command, float height);
    void DrawText(const DrawCommand& command, float height);
    void DrawMissingText(const DrawCommand& command, float height);
    // The caret after the edited text and the line under its composition;
    // `left` and `top` are where the text block was placed.
    void DrawCaret(const DrawCommand& command, TextEntry& entry, float left, float top, float height);
    TTF_Font* Font(const std::string& file, int pixels);
    void DropUnusedTexts();

    SdlSession _session;
    SDL_Renderer* _renderer;
    std::filesystem::path _fontFolder;
    std::vector<Vertex> _vertices;
    std::vector<SDL_Vertex> _sdlVertices;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    std::set<std::string> _reportedFonts;
    std::map<TextKey, TextEntry> _texts;
};

// A software renderer on an RGBA image in memory: no display needed.
class SdlImageTarget {
public:
    SdlImageTarget(int width, int height);
    ~SdlImageTarget();
    SdlImageTarget(const SdlImageTarget&) = delete;
    SdlImageTarget& operator=(const SdlImageTarget&) = delete;

    SDL_Renderer* Renderer() const { return _renderer; }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    // The pixel at screen coordinates (y upwards, as the draw list has them).
    ui::Color PixelAt(int x, int y) const;
    // Every pixel, rows from the top, four bytes each.
    std::vector<std::uint8_t> Pixels() const;
    // False (and logged) when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;

private:
    SdlSession _session;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

// Writes what `renderer` has drawn (its whole output) as a PNG; false, logged, on failure.
bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& path);

// Hands a mouse or touch event to the event system, in its screen pixels
// (y upwards) of a window `windowSize` large: the mouse is pointer -1 (its
// right and middle buttons -2 and -3), each finger its own id from 0. Mouse
// events SDL makes up from touches are left out, so a touch counts once; the
// mouse leaving the window cancels it. True when the event was a pointer event.
bool DispatchPointerEvent(const SDL_Event& event, ui::EventSystem& events, ui::Vector2 windowSize);

}  // namespace tindrel::render
