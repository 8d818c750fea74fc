#pragma once

#include <string>
#include <utility>

namespace tindrel {

struct SignalReferralIdReceived {
    std::string Id;

    SignalReferralIdReceived() = default;
    explicit SignalReferralIdReceived(std::string id) : Id(std::move(id)) {}
};

}  // namespace tindrel
