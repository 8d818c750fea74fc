/*
 * Turns a JSON document into placeholder art by sprite name and hands it out for drawing. Load
 * builds and checks all entries in a local map before merging them, so a failing document changes
 * nothing already loaded. Get falls back to one shared placeholder and remembers which missing
 * names it has logged.
 */
#include "platform/ui/art/SpriteCatalogue.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/ui/assets/AssetName.h"
#include "platform/ui/assets/AssetReader.h"

namespace tindrel::ui {

namespace {

constexpr std::string_view Tag = "SpriteCatalogue";

}  // namespace

SpriteCatalogue::SpriteCatalogue() {
    _placeholder.Name = "?";
    _placeholder.Fill = Color::FromBytes(255, 0, 255);
    _placeholder.Outline = Color::Black();
    _placeholder.OutlineWidth = 2.0f;
    _placeholder.Label = "?";
    _placeholder.LabelColor = Color::Black();
    _placeholder.IsPlaceholder = true;
}

void SpriteCatalogue::Load(const json::Json& document, const std::string& file) {
    AssetReader reader(file);
    std::map<std::string, SpriteArt, std::less<>> loaded;
    reader.ExpectObject(document, {"sprites"});
    const json::Json& sprites = reader.Object(document, "sprites");
    auto scope = reader.Context().EnterMember("sprites");
    for (const auto& [name, entry] : sprites.items()) {
        // The scope adds the sprite's name to the path of errors raised while its entry is read.
        auto member = reader.Context().EnterMember(name);
        if (!IsValidAssetName(name)) reader.Fail("not a valid sprite name");
        reader.ExpectObject(entry, {"shape", "fill", "fillEnd", "gradient", "outline", "outlineWidth", "cornerRadius",
                                    "label", "labelColor"});
        SpriteArt art;
        art.Name = name;
        // Choice returns a position in the list, so the order of the names must match the values
        // of SpriteShape: "ellipse" is at 2, as is Ellipse. The same holds for the gradient below.
        art.Shape = static_cast<SpriteShape>(reader.Choice(entry, "shape", {"rect", "roundedRect", "ellipse", "diamond"}, 0));
        art.Fill = reader.ColorOf(entry, "fill", Color::White());
        // Defaulting to Fill means a gradient without "fillEnd" shows one even colour.
        art.FillEnd = reader.ColorOf(entry, "fillEnd", art.Fill);
        art.Gradient = static_cast<SpriteGradient>(reader.Choice(entry, "gradient", {"none", "vertical", "horizontal"}, 0));
        art.Outline = reader.ColorOf(entry, "outline", Color::Clear());
        // The outline must be read first, since the default width depends on it: 2 when its alpha
        // is above 0, otherwise 0. Negative widths become 0.
        art.OutlineWidth = std::max(0.0f, reader.Float(entry, "outlineWidth", art.Outline.a > 0.0f ? 2.0f : 0.0f));
        // Values outside the range are clamped rather than refused: 0.8 becomes 0.5.
        art.CornerRadius = std::clamp(reader.Float(entry, "cornerRadius", 0.0f), 0.0f, 0.5f);
        art.Label = reader.String(entry, "label");
        // The limit counts bytes, so characters that take several bytes in UTF-8 use it up sooner.
        if (art.Label.size() > MaxLabelBytes) {
            auto label = reader.Context().EnterMember("label");
            reader.Fail("a label has at most " + std::to_string(MaxLabelBytes) + " bytes");
        }
        art.LabelColor = reader.ColorOf(entry, "labelColor", Color::Black());
        loaded[name] = std::move(art);
    }
    for (auto& [name, art] : loaded) _sprites[name] = std::move(art);
}

void SpriteCatalogue::LoadFile(const std::filesystem::path& path, const std::string& label) {
    Load(AssetReader::ParseFile(path, label, MaxFileBytes), label);
}

bool SpriteCatalogue::Has(std::string_view name) const { return _sprites.find(name) != _sprites.end(); }

const SpriteArt& SpriteCatalogue::Get(std::string_view name) const {
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    // insert reports true only for a name not yet in the set, which limits the warning to the
    // first miss.
    if (_reported.insert(std::string(name)).second) {
        core::Log::Warning(Tag, "Missing sprite \"" + std::string(name) + "\": drawing a placeholder");
    }
    return _placeholder;
}

}  // namespace tindrel::ui
