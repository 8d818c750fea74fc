#pragma once

#include <string>
#include <type_traits>

#include "webapi/requests/UserToken.h"
#include "webapi/state/IAuthorazationService.h"
#include "platform/core/Throw.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

// The request JSON. A token-carrying record gets the stored token written in
// (replacing whatever it held); without a stored token nothing may be sent.
template <class T>
std::string ToRequestJson(const T& record, const IAuthorazationService& authorization) {
    if constexpr (std::is_base_of_v<UserToken, T>) {
        if (!authorization.IsAuthorized()) core::ThrowInvalidOperationException("[ValtorApiRequests] You not authorized");
        T copy(record);
        copy.Token = authorization.Token();
        return json::ToText(copy);
    } else {
        return json::ToText(record);
    }
}

// The same JSON with its "Token" value replaced; a text without one is kept.
std::string ReplaceToken(const std::string& json, const std::string& token);

}  // namespace tindrel
