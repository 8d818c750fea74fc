#pragma once

#include <cstdint>
#include <vector>

#include "webapi/records/Referral.h"
#include "webapi/records/ReferralTransaction.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct GetReferralListReply : WebReply {
    std::int32_t CompletedAchievements = 0;
    std::vector<Referral> Referrals;
    std::vector<ReferralTransaction> ReferralTransactions;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("CompletedAchievements", &GetReferralListReply::CompletedAchievements),
                            json::Field("Referrals", &GetReferralListReply::Referrals),
                            json::Field("ReferralTransactions", &GetReferralListReply::ReferralTransactions));
    }
};

}  // namespace tindrel
