#include "foundation/serialization/migrations/PlayerMigratableV2ToV3.h"

#include <cmath>
#include <utility>

#include "foundation/serialization/migrations/OldDocumentModels.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

using namespace Serialization::Migrations;

PlayerMigratableV2ToV3::PlayerMigratableV2ToV3(std::shared_ptr<ITimeProvider> timeProvider,
                                               std::shared_ptr<IAuraBonusSkills> bonuses)
    : _timeProvider(std::move(timeProvider)), _bonuses(std::move(bonuses)) {}

std::string PlayerMigratableV2ToV3::Migrate(const std::string& json) {
    PlayerMigratableV2Model old;
    json::FromText(json, old);

    PlayerMigratable next;
    next.TotalEarningSoftCurrency = old.TotalSoftCurrency;
    next.MaxUnitLevel = old.MaxUnitLevel;
    next.Level = old.Level;
    next.BuyedPlaces = old.BuyedPlaces;
    next.Experience = old.Experience;
    next.Hangars = old.Hangars;
    next.WorkingUnits = old.WorkingUnits;
    next.Units = old.Units;
    next.BuyedItems = old.BuyedItems;
    next.Boxs = old.Boxs;
    next.BoxsQueue = old.BoxsQueue;

    next.Currencies.reserve(old.Currencies.size() + 1);
    for (const auto& currency : old.Currencies) {
        next.Currencies.push_back({static_cast<ECurrencyType>(currency.Type), currency.Value});
    }
    next.Currencies.push_back({ECurrencyType::Science, "0"});

    for (const AuraState& aura : old.Auras) {
        int64_t now = _timeProvider->NetworkTimeS().Value();
        BonusSkill skill;
        if (aura.Type == AuraType::Income) {
            skill = _bonuses->IncomeBoostSkill();
        } else if (aura.Type == AuraType::SpeedBoost) {
            skill = _bonuses->SpeedBoostSkill();
        } else {
            throw core::Exception(core::Format("[{0}] Not fount type {1}",
                                              {"PlayerMigratableV2ToV3", static_cast<int32_t>(aura.Type)}));
        }
        Serialization::Models::SkillState state;
        state.SkillId = skill.SkillId;
        state.SkillLevel = skill.SkillLevel;
        state.EndTime = now + static_cast<int64_t>(std::trunc(aura.EndTime));
        next.Skills.push_back(state);
    }

    next.Version = 3;
    return json::ToText(next);
}

}  // namespace tindrel
