#pragma once

#include <vector>

#include "webapi/records/Card.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct GetCardsReply : WebReply {
    std::vector<Card> Cards;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Cards", &GetCardsReply::Cards));
    }
};

}  // namespace tindrel
