#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One referral payment.
struct ReferralTransaction {
    std::string Date;
    std::string Nickname;
    std::int32_t Amount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Date", &ReferralTransaction::Date),
                            json::Field("Nickname", &ReferralTransaction::Nickname),
                            json::Field("Amount", &ReferralTransaction::Amount));
    }
};

}  // namespace tindrel
