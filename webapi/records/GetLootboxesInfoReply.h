#pragma once

#include <vector>

#include "webapi/records/CooldownedLootbox.h"
#include "webapi/records/UsualLootbox.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct GetLootboxesInfoReply : WebReply {
    std::vector<UsualLootbox> UsualLootboxes;
    std::vector<CooldownedLootbox> CooldownedLootboxes;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("UsualLootboxes", &GetLootboxesInfoReply::UsualLootboxes),
                            json::Field("CooldownedLootboxes", &GetLootboxesInfoReply::CooldownedLootboxes));
    }
};

}  // namespace tindrel
