/*
 * Plain data that gives a membership status its name and icon.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/StatusType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One membership status: its type, name and icon.
struct StatusVo {
    int32_t Id = 0;
    tindrel::StatusType Type{};
    std::string Name;
    // A plain string here, unlike the Sprite used by StatusMembershipViewModel, so the Sprite
    // codec plays no part in reading it.
    std::string Icon;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &StatusVo::Id),
                            json::Field("Type", &StatusVo::Type),
                            json::Field("Name", &StatusVo::Name),
                            json::Field("Icon", &StatusVo::Icon));
    }
};

}  // namespace tindrel
