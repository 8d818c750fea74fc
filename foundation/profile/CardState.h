/*
 * Pairs the saved values of one coach card with the list that ties each JSON key to its member.
 * PlayerProfile keeps these cards by value in its Coaches list.
 */
#pragma once

#include <cstdint>

#include "foundation/profile/ECardActivity.h"
#include "platform/json/Fields.h"

namespace tindrel::Serialization::Models {

// Minimal: completed by the save document work.
// Saved state of one coach card.
struct CardState {
    int32_t CardId = 0;
    int64_t EndTime = 0;
    int64_t TimeLeft = 0;
    bool IsSelected = false;
    ECardActivity Activity = ECardActivity::None;

    CardState() = default;
    CardState(int32_t cardId, int64_t endTime, int64_t timeLeft, bool isSelected, ECardActivity activity)
        : CardId(cardId), EndTime(endTime), TimeLeft(timeLeft), IsSelected(isSelected), Activity(activity) {}

    // The keys are separate strings, so renaming a member leaves the saved key alone, while
    // changing a key stops it from matching documents already written.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("CardId", &CardState::CardId), json::Field("EndTime", &CardState::EndTime),
                            json::Field("TimeLeft", &CardState::TimeLeft),
                            json::Field("IsSelected", &CardState::IsSelected),
                            json::Field("Activity", &CardState::Activity));
    }
};

}  // namespace tindrel::Serialization::Models
