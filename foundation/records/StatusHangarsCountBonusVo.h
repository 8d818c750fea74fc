#pragma once

#include <cstdint>

#include "foundation/records/ABonusVo.h"

namespace tindrel {

// Extra hangar slots of a membership status; not shown among the bonuses.
class StatusHangarsCountBonusVo final : public ABonusVo {
public:
    explicit StatusHangarsCountBonusVo(int32_t count) : _count(count) {}

    bool IsDisplayedUI() const override { return false; }
    tindrel::BonusType BonusType() const override { return tindrel::BonusType::StatusHangars; }

    int32_t Count() const { return _count; }
    void SetCount(int32_t value) { _count = value; }

private:
    int32_t _count;
};

}  // namespace tindrel
