#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "webapi/RequestType.h"
#include "webapi/requests/WebRequest.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One queued request. Json is the request JSON as sent, except that a token it
// carried is stored empty: the current token is written in at resend.
struct Unprocessed : WebRequest {
    std::int32_t Id = 0;
    RequestType Type = RequestType::Authorization;
    std::string Json;

    Unprocessed() = default;
    Unprocessed(std::int32_t id, RequestType type, std::string json) : Id(id), Type(type), Json(std::move(json)) {}

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &Unprocessed::Id), json::Field("Type", &Unprocessed::Type),
                            json::Field("Json", &Unprocessed::Json));
    }
};

// A list written as one JSON object {"List": [...]}.
template <class T>
struct Collection {
    std::vector<T> List;

    static constexpr auto JsonFields() { return json::Fields(json::Field("List", &Collection::List)); }
};

}  // namespace tindrel
