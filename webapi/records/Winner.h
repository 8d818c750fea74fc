#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One jackpot winner; the backend spells the win date "Windate".
struct Winner {
    std::int32_t UserId = 0;
    std::int64_t Reward = 0;
    std::int64_t Windate = 0;
    std::string Nick;
    std::int32_t StatusId = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("UserId", &Winner::UserId), json::Field("Reward", &Winner::Reward),
                            json::Field("Windate", &Winner::Windate), json::Field("Nick", &Winner::Nick),
                            json::Field("StatusId", &Winner::StatusId));
    }

    // For logs, each name followed by its value.
    std::string ToString() const;
};

}  // namespace tindrel
