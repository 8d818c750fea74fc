#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace tindrel::ui {

// A font as the renderer opens it: a TrueType file name (no folder: the
// renderer looks in its own font folder) and whether it stands in for a
// missing one.
struct FontFace {
    std::string Name;
    std::string File;
    bool IsPlaceholder = false;
};

// The fonts texts may name, read from one JSON document:
// {"default": "<name>", "fonts": {"<name>": {"file": "DejaVuSans.ttf"}}}.
// Get never fails: an unknown name gives the default font (or, without one,
// DejaVuSans.ttf) marked as a placeholder, and is logged once (the first
// time it is asked for).
class FontCatalogue {
public:
    static constexpr std::size_t MaxFileBytes = 64 * 1024;

    FontCatalogue();

    void Load(const json::Json& document, const std::string& file);
    void LoadFile(const std::filesystem::path& path, const std::string& label);

    bool Has(std::string_view name) const;
    // An empty name means the default font, quietly.
    const FontFace& Get(std::string_view name) const;
    const std::map<std::string, FontFace, std::less<>>& Fonts() const { return _fonts; }

private:
    const FontFace& Default() const;

    std::map<std::string, FontFace, std::less<>> _fonts;
    std::string _default;
    FontFace _fallback;
    mutable std::map<std::string, FontFace, std::less<>> _placeholders;
};

}  // namespace tindrel::ui
