#pragma once

#include <utility>

#include "webapi/records/GetReferralListReply.h"

namespace tindrel {

struct SignalReferralsList {
    GetReferralListReply Reply;

    SignalReferralsList() = default;
    explicit SignalReferralsList(GetReferralListReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
