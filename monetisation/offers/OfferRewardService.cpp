#include "monetisation/offers/OfferRewardService.h"

#include <utility>

#include "foundation/content/offers/IOffersSettingsDatabase.h"
#include "foundation/content/skills/ISkillsDatabase.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "OfferRewardService";

std::string SkillText(int32_t skillId, int32_t skillLevel) {
    return "skill " + std::to_string(skillId) + " level " + std::to_string(skillLevel);
}
}  // namespace

OfferRewardService::OfferRewardService(std::shared_ptr<IOffersSettingsDatabase> offers,
                                       std::shared_ptr<ISkillsDatabase> skills,
                                       std::vector<std::shared_ptr<IOfferRewardStrategy>> strategies)
    : _offers(std::move(offers)), _skills(std::move(skills)) {
    for (auto& strategy : strategies) {
        const ESkillStrategy kind = strategy->OfferRewardSkillStrategy();
        if (!_strategies.emplace(kind, std::move(strategy)).second) {
            throw core::ArgumentException("[OfferRewardService] A reward strategy for skill kind " +
                                          std::to_string(static_cast<int>(kind)) + " is already bound");
        }
    }
}

void OfferRewardService::CreditOfferRewards(const std::string& offerKey) {
    const OfferSettingsVo& offer = _offers->GetOfferByKey(offerKey);
    for (const OfferItemVo& item : offer.Items) {
        const SkillVo& skill = _skills->Get(item.ItemSkillId, item.ItemSkillLevel);
        StrategyOf(skill.SkillStrategy()).ApplyReward(skill);
    }
}

void OfferRewardService::CreditBonus(int32_t skillId, int32_t skillLevel) {
    const SkillVo& skill = _skills->Get(skillId, skillLevel);
    const auto found = _strategies.find(skill.SkillStrategy());
    if (found == _strategies.end()) {
        core::Log::Info(Tag, "Active bonus " + SkillText(skillId, skillLevel) +
                                 " is no offer reward; it is not credited here");
        return;
    }
    if (!IsLasting(skill.SkillStrategy())) {
        core::Log::Info(Tag, "Active bonus " + SkillText(skillId, skillLevel) +
                                 " was paid when it was bought; it is not credited again");
        return;
    }
    found->second->ApplyReward(skill);
}

int64_t OfferRewardService::GetOfferIterRewardAmount(const OfferItemVo& item) {
    const SkillVo& skill = _skills->Get(item.ItemSkillId, item.ItemSkillLevel);
    return StrategyOf(skill.SkillStrategy()).GetReward(skill);
}

IOfferRewardStrategy& OfferRewardService::StrategyOf(ESkillStrategy kind) const {
    const auto found = _strategies.find(kind);
    if (found == _strategies.end()) {
        throw core::KeyNotFoundException("[OfferRewardService] No reward strategy for skill kind " +
                                         std::to_string(static_cast<int>(kind)));
    }
    return *found->second;
}

bool OfferRewardService::IsLasting(ESkillStrategy kind) {
    return kind == ESkillStrategy::Default || kind == ESkillStrategy::OfferAutoMerge;
}

}  // namespace tindrel
