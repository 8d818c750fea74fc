#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// A card as the backend holds it; the backend writes these keys in lower case.
struct Card {
    std::int32_t cardId = 0;
    std::int32_t experience = 0;
    std::int32_t level = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("cardId", &Card::cardId), json::Field("experience", &Card::experience),
                            json::Field("level", &Card::level));
    }

    // For logs: "cardId: 3, experience: 10, level: 2".
    std::string ToString() const;
};

}  // namespace tindrel
