#pragma once

#include <string>
#include <string_view>

#include "platform/json/Codec.h"
#include "platform/json/Fields.h"
#include "platform/json/Json.h"
#include "platform/json/JsonText.h"
#include "platform/json/ReadContext.h"

// The entry points for records (and any value with a JSON form).
namespace tindrel::json {

template <class T>
Json ToJson(const T& value) {
    return WriteValue(value);
}

template <class T>
std::string ToText(const T& value) {
    return Dump(WriteValue(value));
}

// Overwrite-fill: members present replace the target's, absent or null ones
// leave it as it is (a null document changes nothing). Throws JsonException
// naming the member path when a value has the wrong kind or range; members
// read before the fault (in field order) keep their new values.
template <class T>
void FromJson(const Json& node, T& target) {
    ReadContext context;
    ReadValue(node, target, context);
}

template <class T>
void FromText(std::string_view text, T& target) {
    FromJson(Parse(text), target);
}

}  // namespace tindrel::json
