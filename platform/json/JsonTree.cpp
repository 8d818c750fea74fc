/*
 * Reads and edits members of a parsed tree by name. The getters start from 0 or an empty text and
 * let ReadMember overwrite it, so whatever leaves the target untouched yields that start value.
 */
#include "platform/json/JsonTree.h"

#include <utility>

#include "platform/json/JsonException.h"

namespace tindrel::json {

const Json* FindMember(const Json& node, std::string_view name) {
    if (!node.is_object()) return nullptr;
    return detail::FindMember(node.get_ref<const Json::object_t&>(), name);
}

bool HasMember(const Json& node, std::string_view name) {
    // A member holding null counts as present here, although GetInt reads it as 0.
    return FindMember(node, name) != nullptr;
}

std::int32_t GetInt(const Json& node, std::string_view name) {
    std::int32_t value = 0;
    ReadMember(node, name, value);
    return value;
}

std::int64_t GetLong(const Json& node, std::string_view name) {
    std::int64_t value = 0;
    ReadMember(node, name, value);
    return value;
}

std::string GetString(const Json& node, std::string_view name) {
    std::string value;
    ReadMember(node, name, value);
    return value;
}

void SetMember(Json& node, std::string_view name, Json value) {
    // Lets a caller fill a default-made Json, which is null, without making the object first.
    if (node.is_null()) node = Json::object();
    if (!node.is_object()) {
        std::string problem = "expected an object to set \"";
        problem.append(name).append("\" in, found ").append(KindName(node));
        throw JsonException("", std::move(problem));
    }
    node[std::string(name)] = std::move(value);
}

bool RemoveMember(Json& node, std::string_view name) {
    if (!node.is_object()) return false;
    return node.erase(std::string(name)) > 0;
}

}  // namespace tindrel::json
