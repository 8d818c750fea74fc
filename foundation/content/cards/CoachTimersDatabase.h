/*
 * Keeps the coach timer rows, each with its own list of levels, and gives access to them by
 * reference after they are read from JSON or set whole.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/cards/ICoachTimersDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The coach timers table, read from its JSON.
class CoachTimersDatabase final : public ICoachTimersDatabase {
public:
    static constexpr std::string_view TableName = "coach_timers_config";
    static std::shared_ptr<CoachTimersDatabase> ReadJson(std::string_view text);

    const std::vector<CoachTimersVo>& CoachTimersVos() const override { return coachTimersVos; }
    // Takes the rows by value and moves them in, so a caller that passes a temporary or a moved
    // vector avoids a copy; references from GetByLevel end here.
    void SetCoachTimersVos(std::vector<CoachTimersVo> rows) override { coachTimersVos = std::move(rows); }
    const CoachTimersItemVo& GetByLevel(int32_t cardId, int32_t level) const override;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("coachTimersVos", &CoachTimersDatabase::coachTimersVos));
    }

private:
    std::vector<CoachTimersVo> coachTimersVos;
};

}  // namespace tindrel
