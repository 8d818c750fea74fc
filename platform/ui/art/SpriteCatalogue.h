#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/ui/art/SpriteArt.h"

namespace tindrel::ui {

// The sprites of the game as placeholder art, read from one JSON document:
// {"sprites": {"<name>": {shape, fill, fillEnd, gradient, outline,
// outlineWidth, cornerRadius, label, labelColor}}}. A sprite is data, never a
// file: no name leads anywhere outside the content folder.
//
// Get never fails: a name the catalogue lacks (or that is no valid name)
// gives a loud placeholder (magenta with "?") and is logged once, so a frame
// that draws it goes on.
class SpriteCatalogue {
public:
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;
    static constexpr std::size_t MaxLabelBytes = 16;

    SpriteCatalogue();

    // Reads the document; a bad one fails with an AssetException naming
    // `file` and the member. Later documents add to (and replace in) earlier ones.
    void Load(const json::Json& document, const std::string& file);
    void LoadFile(const std::filesystem::path& path, const std::string& label);

    bool Has(std::string_view name) const;
    const SpriteArt& Get(std::string_view name) const;
    const std::map<std::string, SpriteArt, std::less<>>& Sprites() const { return _sprites; }

private:
    std::map<std::string, SpriteArt, std::less<>> _sprites;
    SpriteArt _placeholder;
    mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace tindrel::ui
