/*
 * Carries one winner's identity, prize and date as plain values with their JSON keys.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One jackpot winner as the winners screen lists it.
struct JackpotWinnerVo {
    int64_t UserId = 0;
    int64_t Reward = 0;
    // A bare 64-bit number; the type does not say its unit or starting point, so confirm both
    // before formatting it as a date.
    int64_t WinDate = 0;
    std::string Nick;
    int32_t StatusId = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("UserId", &JackpotWinnerVo::UserId),
                            json::Field("Reward", &JackpotWinnerVo::Reward),
                            json::Field("WinDate", &JackpotWinnerVo::WinDate),
                            json::Field("Nick", &JackpotWinnerVo::Nick),
                            json::Field("StatusId", &JackpotWinnerVo::StatusId));
    }
};

}  // namespace tindrel
