#pragma once

#include <utility>

#include "webapi/records/AvailableMembershipsReply.h"

namespace tindrel {

struct SignalAvailableMembership {
    AvailableMembershipsReply Reply;

    SignalAvailableMembership() = default;
    explicit SignalAvailableMembership(AvailableMembershipsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
