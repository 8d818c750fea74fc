#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One configuration document: its EConfigType value and the document as JSON text.
struct ConfigItem {
    std::int32_t id = 0;
    std::string json;

    static constexpr auto JsonFields() {
        return ::tindrel::json::Fields(::tindrel::json::Field("id", &ConfigItem::id),
                            ::tindrel::json::Field("json", &ConfigItem::json));
    }
};

}  // namespace tindrel
