/*
 * Keeps a table of available membership counts in a shared holder and updates it from each
 * availability signal. Initialize stores the zeroed table before it subscribes, because the
 * handler fetches that table back from the holder and writes into it.
 */
#include "backend/membership/MembershipAmountService.h"

#include <utility>
#include <vector>

#include "foundation/signals/SignalAvailableMembership.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

MembershipAmountService::MembershipAmountService(std::shared_ptr<di::SignalBus> signalBus,
                                                 std::shared_ptr<IHolder<MembershipAmount>> amountHolder)
    : _signalBus(std::move(signalBus)), _amountHolder(std::move(amountHolder)) {}

void MembershipAmountService::Initialize() {
    auto memberships = std::make_shared<std::vector<MembershipData>>();
    for (int32_t id : {3, 4, 5, 6}) {
        MembershipData data;
        data.StatusId = id;
        data.Amount = 0;
        memberships->push_back(data);
    }
    _amountHolder->SetObject(std::make_shared<MembershipAmount>(std::move(memberships)));
    _subscription = _signalBus->Subscribe<SignalAvailableMembership>(
        [this](const SignalAvailableMembership& signal) { OnAvailableMembership(signal.Reply); });
}

void MembershipAmountService::Dispose() { _subscription.Dispose(); }

void MembershipAmountService::OnAvailableMembership(const AvailableMembershipsReply& reply) {
    std::shared_ptr<MembershipAmount> amounts = _amountHolder->GetObject();
    // A reply with 7 silver, 2 gold and 1 platinum gives ids 3 and 6 the value 7 each, id 4 the
    // value 2 and id 5 the value 1.
    amounts->SetMembershipAmountById(3, reply.SilverStatusesAmount);
    amounts->SetMembershipAmountById(6, reply.SilverStatusesAmount);
    amounts->SetMembershipAmountById(4, reply.GoldStatusesAmount);
    amounts->SetMembershipAmountById(5, reply.PlatinumStatusesAmount);
    // The object is the one fetched above, handed back only once all four counts are written.
    _amountHolder->SetObject(amounts);
}

}  // namespace tindrel
