#pragma once

#include <string>
#include <utility>

#include "platform/json/Fields.h"

namespace tindrel {

// One named value of a skill level; every value is text, also for numbers.
class Variable {
public:
    Variable() = default;
    Variable(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}

    const std::string& Key() const { return key; }
    void SetKey(std::string text) { key = std::move(text); }
    const std::string& Value() const { return value; }
    void SetValue(std::string text) { value = std::move(text); }

    bool IsEmpty() const { return key.empty() && value.empty(); }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("key", &Variable::key), json::Field("value", &Variable::value));
    }

private:
    std::string key;
    std::string value;
};

}  // namespace tindrel
