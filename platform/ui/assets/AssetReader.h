#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/json/JsonException.h"
#include "platform/json/ReadContext.h"
#include "platform/ui/assets/AssetException.h"
#include "platform/ui/scene/Color.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/scene/Vector3.h"

namespace tindrel::ui {

// Strict reading of a UI asset document: every member has a known name and
// kind, so a typo is an error rather than a silent default. Failures throw
// AssetException naming the file and the member path.
class AssetReader {
public:
    explicit AssetReader(std::string file) : _file(std::move(file)) {}

    // Reads and parses a file of at most `maxBytes`; a missing, unreadable,
    // oversized or malformed file fails naming the file.
    static json::Json ParseFile(const std::filesystem::path& path, const std::string& label, std::size_t maxBytes);

    const std::string& File() const { return _file; }
    json::ReadContext& Context() { return _context; }

    [[noreturn]] void Fail(std::string problem) const;

    // The node is an object whose members are all among `allowed`.
    void ExpectObject(const json::Json& node, std::initializer_list<std::string_view> allowed);
    // An optional member: empty when absent.
    const json::Json& Array(const json::Json& object, std::string_view name) { return Container(object, name, true); }
    const json::Json& Object(const json::Json& object, std::string_view name) { return Container(object, name, false); }

    // Each reads an optional member: `fallback` when it is absent.
    std::string String(const json::Json& object, std::string_view name, std::string fallback = {});
    float Float(const json::Json& object, std::string_view name, float fallback);
    int Int(const json::Json& object, std::string_view name, int fallback);
    bool Bool(const json::Json& object, std::string_view name, bool fallback);
    // [x, y]
    Vector2 Vec2(const json::Json& object, std::string_view name, Vector2 fallback);
    // [x, y, z] or [x, y] (z 1: a scale)
    Vector3 Vec3(const json::Json& object, std::string_view name, Vector3 fallback);
    // "#RRGGBB" or "#RRGGBBAA"
    Color ColorOf(const json::Json& object, std::string_view name, Color fallback);
    // One of `names`; the index.
    int Choice(const json::Json& object, std::string_view name, std::span<const std::string_view> names, int fallback);
    int Choice(const json::Json& object, std::string_view name, std::initializer_list<std::string_view> names, int fallback) {
        return Choice(object, name, std::span<const std::string_view>(names.begin(), names.size()), fallback);
    }

    // Runs a read and turns a json::JsonException from it into an AssetException of this file.
    template <class F>
    decltype(auto) Guard(F&& read);

private:
    const json::Json& Container(const json::Json& object, std::string_view name, bool array);
    float Number(const json::Json& node) const;

    std::string _file;
    json::ReadContext _context;
};

template <class F>
decltype(auto) AssetReader::Guard(F&& read) {
    try {
        return read();
    } catch (const json::JsonException& error) {
        throw AssetException(_file, error.Path(), error.Problem());
    }
}

}  // namespace tindrel::ui
