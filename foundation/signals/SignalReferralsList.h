#pragma once

#include <utility>

#include "webapi/records/GetReferralListReply.h"

namespace tindrel {

// The backend's referral list: fired by ValtorApiManager; heard by the referral screen.
struct SignalReferralsList {
    GetReferralListReply Reply;

    SignalReferralsList() = default;
    explicit SignalReferralsList(GetReferralListReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
