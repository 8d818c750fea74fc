#pragma once

#include <string>
#include <vector>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct CompletedAchievementsReply : WebReply {
    std::vector<std::string> Achievements;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Achievements", &CompletedAchievementsReply::Achievements));
    }
};

}  // namespace tindrel
