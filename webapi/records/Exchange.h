#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One exchange offer of the backend.
struct Exchange {
    std::string Key;
    std::int32_t RequestValue = 0;
    std::int32_t MaxReiteration = 0;
    std::int32_t Reiteration = 0;
    std::int32_t Reward = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &Exchange::Key),
                            json::Field("RequestValue", &Exchange::RequestValue),
                            json::Field("MaxReiteration", &Exchange::MaxReiteration),
                            json::Field("Reiteration", &Exchange::Reiteration),
                            json::Field("Reward", &Exchange::Reward));
    }
};

}  // namespace tindrel
