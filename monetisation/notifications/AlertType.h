#pragma once

#include <string_view>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The four kinds of local notification; each has at most one pending.
enum class AlertType {
    FreeSpinsAvailable = 0,
    QuestsUpdated = 1,
    OffileEarningsMaxedOut = 2,
    TournamentClosing = 3,
};

std::string_view ToString(AlertType type);

template <>
struct json::EnumRange<AlertType> {
    static constexpr AlertType First = AlertType::FreeSpinsAvailable;
    static constexpr AlertType Last = AlertType::TournamentClosing;
};

}  // namespace tindrel
