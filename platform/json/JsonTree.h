#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/Codec.h"
#include "platform/json/Json.h"
#include "platform/json/ReadContext.h"

// The general reader over a parsed tree, for code that must look at a
// document before it knows its record type (the version stamp, migrations).
// Getters treat an absent member, a null member and a node that is not an
// object alike: the member reads as 0, "" or leaves the target unchanged. A
// member of the wrong kind throws JsonException naming the member.
namespace tindrel::json {

// The member itself (null included), or nullptr when absent.
const Json* FindMember(const Json& node, std::string_view name);
bool HasMember(const Json& node, std::string_view name);

std::int32_t GetInt(const Json& node, std::string_view name);
std::int64_t GetLong(const Json& node, std::string_view name);
std::string GetString(const Json& node, std::string_view name);

template <class T>
void ReadMember(const Json& node, std::string_view name, T& target) {
    ReadContext context;
    ReadMember(node, name, target, context);
}

// Replaces the member in place or appends it; a null node becomes an object.
// Any other node that is not an object throws JsonException.
void SetMember(Json& node, std::string_view name, Json value);

template <class T>
void SetMember(Json& node, std::string_view name, const T& value) {
    SetMember(node, name, WriteValue(value));
}

// Whether a member was removed.
bool RemoveMember(Json& node, std::string_view name);

}  // namespace tindrel::json
