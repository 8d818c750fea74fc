#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct GetNicknameChangePriceReply : WebReply {
    std::int64_t NicknameChangePrice = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("NicknameChangePrice", &GetNicknameChangePriceReply::NicknameChangePrice));
    }
};

}  // namespace tindrel
