#pragma once

#include <vector>

#include "backend/client/records/Card.h"
#include "backend/client/records/WebReply.h"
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
