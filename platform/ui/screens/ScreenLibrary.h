#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace tindrel::ui {

class Node;

// The screens, windows and prefabs of the game as data: one description per
// name in <content>/screens/<name>.json (see ScreenBuilder for the format),
// read at most MaxFileBytes, checked whole when first loaded and kept.
// Names follow IsValidAssetName, and a file that resolves outside the content
// folder (through a link) is refused, so a name never reaches anything else.
// A screen's prefab entries name other screens of the library.
class ScreenLibrary {
public:
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    explicit ScreenLibrary(std::filesystem::path contentRoot);

    // Reads and checks the description; a bad or missing one fails with an
    // AssetException naming "screens/<name>.json" and the member path, an
    // invalid name with an ArgumentException.
    void Load(std::string_view name);
    bool IsLoaded(std::string_view name) const;
    // A new copy of the screen's node tree (loading it first), made the last
    // child of `parent` keeping its own local transform; none: a root.
    std::shared_ptr<Node> Instantiate(std::string_view name, Node* parent = nullptr);

    // Every screen name that a file provides, sorted.
    std::vector<std::string> AvailableNames() const;

    // "screens/<name>.json", as errors name it.
    static std::string FileLabel(std::string_view name);

private:
    // Read and parsed, not yet checked.
    const json::Json& Parsed(std::string_view name);
    // Read, parsed and checked whole, its prefabs included.
    const json::Json& Document(std::string_view name);
    std::shared_ptr<Node> Build(const json::Json& document, std::string_view name);

    std::filesystem::path _contentRoot;
    std::map<std::string, json::Json, std::less<>> _documents;
    std::set<std::string, std::less<>> _checked;
};

}  // namespace tindrel::ui
