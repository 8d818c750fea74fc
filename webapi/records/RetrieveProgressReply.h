#pragma once

#include <string>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
// The saved documents travel as JSON text, not as nested objects.
struct RetrieveProgressReply : WebReply {
    std::string UserProgress;
    std::string TutorialProgress;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("UserProgress", &RetrieveProgressReply::UserProgress),
                            json::Field("TutorialProgress", &RetrieveProgressReply::TutorialProgress));
    }
};

}  // namespace tindrel
