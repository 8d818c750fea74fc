#pragma once

#include "webapi/records/OpenLootboxReply.h"

namespace tindrel {

// The lootbox opening sequence: plays the rewards of one opening, the jackpot amount included.
class IAnimationLootboxOpenController {
public:
    virtual ~IAnimationLootboxOpenController() = default;
    virtual void StartLootboxAnimations(const OpenLootboxReply& reply) = 0;
};

}  // namespace tindrel
