#pragma once

#include <utility>

#include "webapi/records/AvailableMembershipsReply.h"

namespace tindrel {

// The backend's membership counts: fired by ValtorApiManager; heard by MembershipAmountService and its loading step.
struct SignalAvailableMembership {
    AvailableMembershipsReply Reply;

    SignalAvailableMembership() = default;
    explicit SignalAvailableMembership(AvailableMembershipsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
