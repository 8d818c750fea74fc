#pragma once

#include "webapi/records/OpenLootboxReply.h"

namespace tindrel {

// Credits what an opened lootbox holds.
class ILootboxRewardService {
public:
    virtual ~ILootboxRewardService() = default;
    virtual void CreditLootboxReward(const OpenLootboxReply& reply) = 0;
};

}  // namespace tindrel
