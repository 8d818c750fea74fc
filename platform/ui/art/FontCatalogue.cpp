#include "platform/ui/art/FontCatalogue.h"

#include "platform/core/Log.h"
#include "platform/ui/assets/AssetName.h"
#include "platform/ui/assets/AssetReader.h"

namespace tindrel::ui {

namespace {

constexpr std::string_view Tag = "FontCatalogue";

// Asset names may contain "/", so folders are ruled out separately. The size check refuses a bare
// ".ttf", and the ending must be in lower case.
bool IsFontFileName(std::string_view file) {
    return IsValidAssetName(file) && file.find('/') == std::string_view::npos && file.size() > 4 &&
           file.substr(file.size() - 4) == ".ttf";
}

}  // namespace

FontCatalogue::FontCatalogue() {
    _fallback.Name = "";
    _fallback.File = "DejaVuSans.ttf";
}

void FontCatalogue::Load(const json::Json& document, const std::string& file) {
    AssetReader reader(file);
    reader.ExpectObject(document, {"default", "fonts"});
    std::map<std::string, FontFace, std::less<>> loaded;
    {
        const json::Json& fonts = reader.Object(document, "fonts");
        auto scope = reader.Context().EnterMember("fonts");
        for (const auto& [name, entry] : fonts.items()) {
            auto member = reader.Context().EnterMember(name);
            if (!IsValidAssetName(name)) reader.Fail("not a valid font name");
            reader.ExpectObject(entry, {"file"});
            FontFace face{name, reader.String(entry, "file"), false};
            // An absent "file" reads as an empty string and is refused here too.
            if (!IsFontFileName(face.File)) {
                auto fileMember = reader.Context().EnterMember("file");
                reader.Fail("expected the name of a .ttf file without a folder");
            }
            loaded[name] = std::move(face);
        }
    }
    // This runs after the scope of "fonts" has closed, so an error is reported under "default"
    // alone. Without the member the earlier default stays; an empty string selects the built-in
    // fallback.
    std::string defaultName = reader.String(document, "default", _default);
    // The default may also be a font from a document loaded before.
    if (!defaultName.empty() && loaded.find(defaultName) == loaded.end() && _fonts.find(defaultName) == _fonts.end()) {
        auto member = reader.Context().EnterMember("default");
        reader.Fail("names no font of the catalogue");
    }
    for (auto& [name, face] : loaded) _fonts[name] = std::move(face);
    _default = std::move(defaultName);
}

void FontCatalogue::LoadFile(const std::filesystem::path& path, const std::string& label) {
    Load(AssetReader::ParseFile(path, label, MaxFileBytes), label);
}

bool FontCatalogue::Has(std::string_view name) const { return _fonts.find(name) != _fonts.end(); }

const FontFace& FontCatalogue::Default() const {
    if (auto it = _fonts.find(_default); it != _fonts.end()) return it->second;
    return _fallback;
}

const FontFace& FontCatalogue::Get(std::string_view name) const {
    if (name.empty()) return Default();
    if (auto it = _fonts.find(name); it != _fonts.end()) return it->second;
    if (auto it = _placeholders.find(name); it != _placeholders.end()) return it->second;
    core::Log::Warning(Tag, "Missing font \"" + std::string(name) + "\": drawing with the default font");
    // The copy keeps the default font's own Name; only the map key holds the name asked for.
    // Storing it is what keeps the warning from repeating, and map nodes do not move, so the
    // returned reference survives later insertions.
    FontFace stand = Default();
    stand.IsPlaceholder = true;
    return _placeholders.emplace(std::string(name), std::move(stand)).first->second;
}

}  // namespace tindrel::ui
