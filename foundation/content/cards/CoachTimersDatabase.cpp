/*
 * Finds a timer by card and level in nested lists, throwing when the pair is absent.
 */
#include "foundation/content/cards/CoachTimersDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const CoachTimersItemVo& CoachTimersDatabase::GetByLevel(int32_t cardId, int32_t level) const {
    for (const CoachTimersVo& row : coachTimersVos) {
        if (row.CardId != cardId) continue;
        const CoachTimersItemVo* item = FindFirst(row.Levels, [&](const CoachTimersItemVo& i) { return i.Level == level; });
        // A matching card row without the level does not end the search: a later row with the same
        // CardId may still hold it.
        if (item != nullptr) return *item;
    }
    // Reached for an unknown card and an unknown level alike. The call must not return, as no
    // value follows it.
    ThrowContentMiss(core::Format("[{0}] Coach timer with id: {1} and level: {2} not found",
                                  {"CoachTimersDatabase", cardId, level}));
}

std::shared_ptr<CoachTimersDatabase> CoachTimersDatabase::ReadJson(std::string_view text) {
    return ReadTable<CoachTimersDatabase>(text);
}

}  // namespace tindrel
