#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/records/MembershipData.h"

namespace tindrel {

// The amounts of the membership statuses. It keeps the array it was built with
// and changes its entries in place, so every holder of the array sees a new amount.
class MembershipAmount {
public:
    explicit MembershipAmount(std::shared_ptr<std::vector<MembershipData>> memberships);

    // Both throw "[MembershipAmount] Membership with id: <id> no found" for an
    // unknown status id.
    int32_t GetMembershipAmountById(int32_t id) const;
    void SetMembershipAmountById(int32_t id, int32_t amount);

private:
    MembershipData& Find(int32_t id) const;

    std::shared_ptr<std::vector<MembershipData>> _memberships;
};

}  // namespace tindrel
