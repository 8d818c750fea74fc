#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/records/ESkillStrategy.h"
#include "monetisation/offers/rewards/IOfferRewardStrategy.h"
#include "platform/di/Inject.h"

namespace tindrel {

class IOffersSettingsDatabase;
class ISkillsDatabase;

// Credits the items of a bought offer, re-applies the backend's active bonuses
// at load, and gives the amount an offer item's line shows. Every item is a
// skill; the skill's kind picks the reward strategy.
class OfferRewardService final : public IOfferRewardService {
public:
    using Interfaces = di::Types<IOfferRewardService>;
    using Deps = di::Inject<IOffersSettingsDatabase, ISkillsDatabase, di::All<IOfferRewardStrategy>>;

    // Two strategies of one kind are refused (core::ArgumentException).
    OfferRewardService(std::shared_ptr<IOffersSettingsDatabase> offers, std::shared_ptr<ISkillsDatabase> skills,
                       std::vector<std::shared_ptr<IOfferRewardStrategy>> strategies);

    void CreditOfferRewards(const std::string& offerKey) override;
    // The load path. Only lasting bonuses are applied again: a one-shot reward
    // (currency, lootboxes, a time warp) was paid when it was bought, and a kind
    // no offer reward has (the membership status skills) is left to its owner.
    // Both are logged and skipped.
    void CreditBonus(int32_t skillId, int32_t skillLevel) override;
    int64_t GetOfferIterRewardAmount(const OfferItemVo& item) override;

private:
    // The strategy of the kind; throws core::KeyNotFoundException without one.
    IOfferRewardStrategy& StrategyOf(ESkillStrategy kind) const;
    static bool IsLasting(ESkillStrategy kind);

    std::shared_ptr<IOffersSettingsDatabase> _offers;
    std::shared_ptr<ISkillsDatabase> _skills;
    std::map<ESkillStrategy, std::shared_ptr<IOfferRewardStrategy>> _strategies;
};

}  // namespace tindrel
