#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One language's description text of a task or achievement.
struct Translation {
    std::string Language;
    std::string Text;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Language", &Translation::Language), json::Field("Text", &Translation::Text));
    }

    bool operator==(const Translation&) const = default;
};

}  // namespace tindrel
