/*
 * Reads typed members out of parsed JSON and turns bad input into an AssetException. The readers
 * share _context, which holds the path of the member being read; the scope objects they create
 * extend it, and Fail puts the current path into the exception. A reader must therefore enter a
 * member before it fails on it, and leave it before entering a sibling.
 */
#include "platform/ui/assets/AssetReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/json/JsonText.h"

namespace tindrel::ui {

// Being static, this has no context, so its own errors carry an empty path; a parse error brings
// the path found by the parser. The label stands for the file in messages instead of the real
// path.
json::Json AssetReader::ParseFile(const std::filesystem::path& path, const std::string& label, std::size_t maxBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw AssetException(label, "", "the file cannot be read");
    // The size is checked before the content is read, so an oversized file is never loaded into
    // memory.
    if (size > maxBytes) {
        throw AssetException(label, "", "the file is larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw AssetException(label, "", "the file cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return json::Parse(text.str());
    } catch (const json::JsonException& parse) {
        throw AssetException(label, parse.Path(), parse.Problem());
    }
}

void AssetReader::Fail(std::string problem) const {
    throw AssetException(_file, _context.Path(), std::move(problem));
}

// Only the presence of unknown members is an error here; a missing one is left to the reader of
// that member, which uses its fallback.
void AssetReader::ExpectObject(const json::Json& node, std::initializer_list<std::string_view> allowed) {
    if (!node.is_object()) Fail("expected an object, found " + std::string(json::KindName(node)));
    for (const auto& [key, value] : node.items()) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) {
            auto scope = _context.EnterMember(key);
            Fail("unknown member");
        }
    }
}

const json::Json& AssetReader::Container(const json::Json& object, std::string_view name, bool array) {
    // The result is a reference, so the empty values for absent members must outlive the call,
    // which static ones do.
    static const json::Json EmptyArray = json::Json::array();
    static const json::Json EmptyObject = json::Json::object();
    const auto it = object.find(name);
    if (it == object.end()) return array ? EmptyArray : EmptyObject;
    if (array ? !it->is_array() : !it->is_object()) {
        auto scope = _context.EnterMember(name);
        Fail(std::string(array ? "expected an array, found " : "expected an object, found ") + std::string(json::KindName(*it)));
    }
    return *it;
}

std::string AssetReader::String(const json::Json& object, std::string_view name, std::string fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    if (!it->is_string()) {
        auto scope = _context.EnterMember(name);
        Fail("expected a string, found " + std::string(json::KindName(*it)));
    }
    return it->get<std::string>();
}

// Enters no scope itself, since it serves both members and array elements; the caller must have
// entered the right one. Values beyond one billion either way are refused, as is anything not
// finite.
float AssetReader::Number(const json::Json& node) const {
    if (!node.is_number()) Fail("expected a number, found " + std::string(json::KindName(node)));
    const double value = node.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > 1e9) Fail("the number is out of range");
    return static_cast<float>(value);
}

float AssetReader::Float(const json::Json& object, std::string_view name, float fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    // Entered before the read because Number may fail and needs the member in the path.
    auto scope = _context.EnterMember(name);
    return Number(*it);
}

int AssetReader::Int(const json::Json& object, std::string_view name, int fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    auto scope = _context.EnterMember(name);
    if (!it->is_number_integer()) Fail("expected an integer, found " + std::string(json::KindName(*it)));
    // Read as long long so that the range is checked before narrowing; one billion fits a 32-bit
    // int.
    const auto value = it->get<long long>();
    if (value < -1000000000LL || value > 1000000000LL) Fail("the number is out of range");
    return static_cast<int>(value);
}

bool AssetReader::Bool(const json::Json& object, std::string_view name, bool fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) {
        auto scope = _context.EnterMember(name);
        Fail("expected true or false, found " + std::string(json::KindName(*it)));
    }
    return it->get<bool>();
}

Vector2 AssetReader::Vec2(const json::Json& object, std::string_view name, Vector2 fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    auto scope = _context.EnterMember(name);
    if (!it->is_array() || it->size() != 2) Fail("expected an array of two numbers");
    Vector2 value;
    {
        // The inner block closes the scope of element 0 before element 1 is entered; otherwise an
        // error in y would be reported beneath x.
        auto x = _context.EnterElement(0);
        value.x = Number((*it)[0]);
    }
    auto y = _context.EnterElement(1);
    value.y = Number((*it)[1]);
    return value;
}

Vector3 AssetReader::Vec3(const json::Json& object, std::string_view name, Vector3 fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    auto scope = _context.EnterMember(name);
    if (!it->is_array() || (it->size() != 2 && it->size() != 3)) Fail("expected an array of two or three numbers");
    // The third part starts at 1 and is overwritten only by a three-element array, so [2, 3] gives
    // (2, 3, 1).
    float parts[3] = {0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < it->size(); ++i) {
        auto element = _context.EnterElement(i);
        parts[i] = Number((*it)[i]);
    }
    return {parts[0], parts[1], parts[2]};
}

Color AssetReader::ColorOf(const json::Json& object, std::string_view name, Color fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    auto scope = _context.EnterMember(name);
    if (!it->is_string()) Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Parse reports a malformed text through an empty result, which then fails with the same
    // message as a value that is no string.
    const auto color = Color::Parse(it->get<std::string>());
    if (!color) Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *color;
}

// Returns the position of the text in names: "vertical" among "none", "vertical", "horizontal"
// gives 1. The fallback is such a position too, and callers cast the result to an enum, so the
// list must follow the enum's order.
int AssetReader::Choice(const json::Json& object, std::string_view name, std::span<const std::string_view> names,
                        int fallback) {
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    auto scope = _context.EnterMember(name);
    if (it->is_string()) {
        const auto text = it->get<std::string>();
        int index = 0;
        for (std::string_view option : names) {
            if (text == option) return index;
            ++index;
        }
    }
    // Reached both by a value that is no string and by a text that matches no option. Fail does
    // not return, so no return statement is needed after it.
    std::string problem = "expected one of";
    for (std::string_view option : names) problem += " \"" + std::string(option) + "\"";
    Fail(problem);
}

}  // namespace tindrel::ui
