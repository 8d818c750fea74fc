/*
 * Converts between vectors and bare JSON arrays by wrapping the array in a one-member object and
 * cutting the wrapper off again. The cuts count characters, so they rely on compact output and on
 * the exact member name.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tindrel {

// Bare JSON arrays for code that only speaks records: the array travels inside
// a one-member wrapper object whose brace and member name are cut off again.
class JsonArraySerializer {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        ArrayObject<T> wrapper;
        wrapper._array = array;
        // For [1,2] the text is {"_array":[1,2]}, 16 characters: skipping the 10 of the prefix and
        // dropping the closing brace leaves 5, the array itself.
        std::string text = json::ToText(wrapper);
        // {"_array": ... }
        return text.substr(10, text.size() - 11);
    }

    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        ArrayObject<T> wrapper;
        json::FromText(std::string("{\"_array\":").append(json).append("}"), wrapper);
        // A member is not moved implicitly on return, so without std::move the vector would be
        // copied.
        return std::move(wrapper._array);
    }

private:
    template <class T>
    struct ArrayObject {
        std::vector<T> _array;
        static constexpr auto JsonFields() { return json::Fields(json::Field("_array", &ArrayObject::_array)); }
    };
};

template <class T>
struct JsonArray {
    std::vector<T> Array;
    static constexpr auto JsonFields() { return json::Fields(json::Field("Array", &JsonArray::Array)); }
};

template <class T>
struct JsonArrayHelper {
    static JsonArray<T> JsonToArray(std::string_view json) {
        JsonArray<T> result;
        json::FromText(std::string("{\"Array\":").append(json).append("}"), result);
        return result;
    }

    static std::string ArrayToJson(const JsonArray<T>& array) {
        // The same cut with a name one letter shorter: a prefix of 9 characters, and 10 in all
        // with the closing brace.
        std::string text = json::ToText(array);
        // {"Array": ... }
        return text.substr(9, text.size() - 10);
    }
};

}  // namespace tindrel
