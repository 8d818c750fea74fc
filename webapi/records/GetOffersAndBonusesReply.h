#pragma once

#include <string>
#include <vector>

#include "webapi/records/GameBonusVo.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct GetOffersAndBonusesReply : WebReply {
    std::vector<GameBonusVo> Bonuses;
    std::vector<std::string> Offers;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Bonuses", &GetOffersAndBonusesReply::Bonuses),
                            json::Field("Offers", &GetOffersAndBonusesReply::Offers));
    }
};

}  // namespace tindrel
