#pragma once

#include <cstdint>
#include <optional>

#include "platform/json/Fields.h"

namespace tindrel {

// Timings of the merge bonuses, read from a configuration document. A part the
// document leaves out stays empty; readers check for it.
struct MergeBonusConfig {
    struct SpeedVo {
        std::int32_t FreeCooldownInSec = 0;
        std::int32_t FeeDurationInSec = 0;
        std::int32_t PaidDurationInSec = 0;
        std::int32_t MaximalDurationInSec = 0;

        static constexpr auto JsonFields() {
            return json::Fields(json::Field("FreeCooldownInSec", &SpeedVo::FreeCooldownInSec),
                                json::Field("FeeDurationInSec", &SpeedVo::FeeDurationInSec),
                                json::Field("PaidDurationInSec", &SpeedVo::PaidDurationInSec),
                                json::Field("MaximalDurationInSec", &SpeedVo::MaximalDurationInSec));
        }
    };

    struct FreeCatVo {
        std::int32_t CooldownInSec = 0;

        static constexpr auto JsonFields() { return json::Fields(json::Field("CooldownInSec", &FreeCatVo::CooldownInSec)); }
    };

    struct CatUpgradeVo {
        std::int32_t MinimalCooldownAmount = 0;
        std::int32_t MaximalCooldownAmount = 0;

        static constexpr auto JsonFields() {
            return json::Fields(json::Field("MinimalCooldownAmount", &CatUpgradeVo::MinimalCooldownAmount),
                                json::Field("MaximalCooldownAmount", &CatUpgradeVo::MaximalCooldownAmount));
        }
    };

    struct UfoVo {
        struct EarningsVo {
            std::int32_t PaidDurationInSec = 0;
            std::int32_t FreeDurationInSec = 0;

            static constexpr auto JsonFields() {
                return json::Fields(json::Field("PaidDurationInSec", &EarningsVo::PaidDurationInSec),
                                    json::Field("FreeDurationInSec", &EarningsVo::FreeDurationInSec));
            }
        };

        struct CatBoxesVo {
            std::int32_t PaidAmount = 0;
            std::int32_t FreeAmount = 0;

            static constexpr auto JsonFields() {
                return json::Fields(json::Field("PaidAmount", &CatBoxesVo::PaidAmount),
                                    json::Field("FreeAmount", &CatBoxesVo::FreeAmount));
            }
        };

        std::int32_t CooldownInSec = 0;
        std::optional<EarningsVo> Earnings;
        std::optional<CatBoxesVo> CatBoxes;

        static constexpr auto JsonFields() {
            return json::Fields(json::Field("CooldownInSec", &UfoVo::CooldownInSec),
                                json::Field("Earnings", &UfoVo::Earnings), json::Field("CatBoxes", &UfoVo::CatBoxes));
        }
    };

    std::optional<SpeedVo> Speed;
    std::optional<FreeCatVo> FreeCat;
    std::optional<CatUpgradeVo> CatUpgrade;
    std::optional<UfoVo> Ufo;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Speed", &MergeBonusConfig::Speed), json::Field("FreeCat", &MergeBonusConfig::FreeCat),
                            json::Field("CatUpgrade", &MergeBonusConfig::CatUpgrade),
                            json::Field("Ufo", &MergeBonusConfig::Ufo));
    }
};

}  // namespace tindrel
