#pragma once

#include <optional>
#include <vector>

#include "webapi/records/LeaderboardPlace.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
// MyPlace is empty when the reply has none.
struct LeaderboardReply : WebReply {
    std::optional<LeaderboardPlace> MyPlace;
    std::vector<LeaderboardPlace> Top;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("MyPlace", &LeaderboardReply::MyPlace),
                            json::Field("Top", &LeaderboardReply::Top));
    }
};

}  // namespace tindrel
