/*
 * Takes a version 2 player document as JSON text and returns version 3 text, going through the old
 * model and the current one. Members that kept their meaning are copied, while the total, the
 * currencies and the auras are converted. Auras need outside help: the time provider gives the
 * present moment and the bonus source gives the skill that stands for each aura type. The result
 * therefore depends on when the step runs, and the same text migrated later gets later end times.
 * An unreadable total or an unknown aura type throws, and no document is returned.
 */
#include "foundation/serialization/migrations/PlayerMigratableV2ToV3.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "foundation/serialization/migrations/EarningsText.h"
#include "foundation/serialization/migrations/OldDocumentModels.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/json/JsonException.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

using namespace Serialization::Migrations;

namespace {

// The version-1 step wrote the total from a decimal, fraction included; the
// current document holds whole coins. Text that is no number at all is a
// broken document, refused as unreadable.
std::string WholeTotal(const std::string& text) {
    auto whole = WholeEarningsText(text);
    if (!whole) throw json::JsonException("TotalSoftCurrency", "text is not a decimal number");
    return *whole;
}

// Seconds from now, saturated to the 64-bit range as the timers are: a stored
// float may hold any size, and the conversion of one beyond the range is undefined.
int64_t AuraEndTime(int64_t now, float remaining) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    const double whole = std::trunc(static_cast<double>(remaining));
    // NaN compares false with both limits and would reach the cast, so it is taken as no time
    // left.
    if (std::isnan(whole)) return now;
    // 2^63 is exact as a double but one too large for int64_t, hence the inclusive test. -2^63
    // does fit, so the lower test is strict.
    if (whole >= kLimit) return std::numeric_limits<int64_t>::max();
    if (whole < -kLimit) return std::numeric_limits<int64_t>::min();
    int64_t end = 0;
    // Two values that each fit can still overflow when added. That takes equal signs, so the sign
    // of the remaining time tells which end was passed.
    if (__builtin_add_overflow(now, static_cast<int64_t>(whole), &end)) {
        return whole > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return end;
}

}  // namespace

PlayerMigratableV2ToV3::PlayerMigratableV2ToV3(std::shared_ptr<ITimeProvider> timeProvider,
                                               std::shared_ptr<IAuraBonusSkills> bonuses)
    : _timeProvider(std::move(timeProvider)), _bonuses(std::move(bonuses)) {}

std::string PlayerMigratableV2ToV3::Migrate(const std::string& json) {
    PlayerMigratableV2Model old;
    json::FromText(json, old);

    PlayerMigratable next;
    next.TotalEarningSoftCurrency = WholeTotal(old.TotalSoftCurrency);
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
        // The type crosses over by its number, so both enums must give a currency the same number.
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
            // An unknown type stops the whole migration instead of silently dropping the aura.
            throw core::Exception(core::Format("[{0}] Not fount type {1}",
                                              {"PlayerMigratableV2ToV3", static_cast<int32_t>(aura.Type)}));
        }
        Serialization::Models::SkillState state;
        state.SkillId = skill.SkillId;
        state.SkillLevel = skill.SkillLevel;
        // The old member holds seconds remaining, despite its name: with now at 1000 and 90.7
        // left, the skill ends at 1090.
        state.EndTime = AuraEndTime(now, aura.EndTime);
        next.Skills.push_back(state);
    }

    next.Version = 3;
    return json::ToText(next);
}

}  // namespace tindrel
