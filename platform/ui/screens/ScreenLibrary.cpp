/*
 * Turns screen names into node trees and keeps two records: the parsed documents, and the names
 * whose whole tree has been built once without an error. A request goes through Document, which
 * takes the parse from Parsed and makes a trial Build the first time a name is asked for.
 * Instantiate then builds the copy that it hands out. Prefabs met during a build come back through
 * Parsed alone, so they are cached but not marked as checked.
 */
#include "platform/ui/screens/ScreenLibrary.h"

#include <algorithm>

#include "platform/core/Throw.h"
#include "platform/ui/assets/AssetException.h"
#include "platform/ui/assets/AssetName.h"
#include "platform/ui/assets/AssetReader.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ScreenBuilder.h"

namespace tindrel::ui {

namespace {

constexpr std::string_view Extension = ".json";

// Resolves links in both paths, then compares them component by component: the path is inside if
// all of the folder's components match. "content2/a" is therefore not inside "content", which a
// plain string prefix would accept. A path that cannot be resolved counts as outside.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code error;
    const auto real = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    const auto base = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    auto [folderEnd, pathAt] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
    return folderEnd == base.end();
}

}  // namespace

ScreenLibrary::ScreenLibrary(std::filesystem::path contentRoot) : _contentRoot(std::move(contentRoot)) {}

std::string ScreenLibrary::FileLabel(std::string_view name) { return "screens/" + std::string(name) + std::string(Extension); }

void ScreenLibrary::Load(std::string_view name) { Document(name); }

bool ScreenLibrary::IsLoaded(std::string_view name) const { return _checked.find(name) != _checked.end(); }

const json::Json& ScreenLibrary::Parsed(std::string_view name) {
    // References into a std::map survive later insertions, so a document stays valid while its
    // build adds its prefabs here.
    if (auto it = _documents.find(name); it != _documents.end()) return it->second;
    // Checked before the name becomes part of a path.
    if (!IsValidAssetName(name)) {
        core::ThrowArgumentException("[ScreenLibrary] Not a valid screen name: \"" + std::string(name) + "\"", "name");
    }
    const std::string label = FileLabel(name);
    const auto path = _contentRoot / "screens" / (std::string(name) + std::string(Extension));
    if (!std::filesystem::is_regular_file(path)) throw AssetException(label, "", "no such screen");
    if (!IsInside(path, _contentRoot)) throw AssetException(label, "", "the file lies outside the content folder");
    json::Json document = AssetReader::ParseFile(path, label, MaxFileBytes);
    // Stored only after parsing succeeds, so a failed file is read again at the next request.
    return _documents.emplace(std::string(name), std::move(document)).first->second;
}

const json::Json& ScreenLibrary::Document(std::string_view name) {
    const json::Json& document = Parsed(name);
    if (_checked.find(name) == _checked.end()) {
        // Checked whole now, so that instantiating later cannot fail halfway.
        Build(document, name);
        // Reached only if the build did not throw: a faulty screen stays unchecked and fails again
        // on each request.
        _checked.emplace(name);
    }
    return document;
}

std::shared_ptr<Node> ScreenLibrary::Build(const json::Json& document, std::string_view name) {
    // Using Parsed rather than Document keeps a screen that includes itself from recursing here;
    // the builder sees the cycle and refuses it.
    const ScreenBuilder::Includes includes = [this](std::string_view prefab) {
        return ScreenBuilder::Source{&Parsed(prefab), FileLabel(prefab)};
    };
    return ScreenBuilder::Build(document, FileLabel(name), includes);
}

std::shared_ptr<Node> ScreenLibrary::Instantiate(std::string_view name, Node* parent) {
    // The first call for a name builds twice, once for the check and once for the result. A
    // failure throws before the parent is touched.
    auto root = Build(Document(name), name);
    if (parent != nullptr) root->SetParent(parent, false);
    return root;
}

std::vector<std::string> ScreenLibrary::AvailableNames() const {
    std::vector<std::string> names;
    const auto folder = _contentRoot / "screens";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return names;
    // An error ends the walk, and the names found so far are still returned.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != Extension) continue;
        // "screens/shop/offer.json" becomes "shop/offer", with forward slashes on every platform.
        auto relative = std::filesystem::relative(it->path(), folder, error);
        if (error) break;
        relative.replace_extension();
        names.push_back(relative.generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tindrel::ui
