#pragma once

#include <vector>

#include "webapi/records/Achievement.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct AchievementsReply : WebReply {
    std::vector<Achievement> Achievements;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Achievements", &AchievementsReply::Achievements));
    }
};

}  // namespace tindrel
