/*
 * Reads and changes membership amounts in a shared list. Getter and setter both go through Find,
 * so they agree on which entry an id means and fail alike.
 */
#include "foundation/records/MembershipAmount.h"

#include <string>
#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

// A null list becomes a new empty one, so Find can dereference it; every lookup then throws.
MembershipAmount::MembershipAmount(std::shared_ptr<std::vector<MembershipData>> memberships)
    : _memberships(memberships ? std::move(memberships) : std::make_shared<std::vector<MembershipData>>()) {}

int32_t MembershipAmount::GetMembershipAmountById(int32_t id) const { return Find(id).Amount; }

void MembershipAmount::SetMembershipAmountById(int32_t id, int32_t amount) { Find(id).Amount = amount; }

// Const, yet it returns a mutable entry, since constness does not pass through the shared pointer.
// With duplicate ids the first entry wins.
MembershipData& MembershipAmount::Find(int32_t id) const {
    for (MembershipData& membership : *_memberships) {
        if (membership.StatusId == id) return membership;
    }
    throw core::Exception("[MembershipAmount] Membership with id: " + std::to_string(id) + " no found");
}

}  // namespace tindrel
