#pragma once

#include <string>
#include <vector>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct CompletedTasksReply : WebReply {
    std::vector<std::string> Tasks;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Tasks", &CompletedTasksReply::Tasks));
    }
};

}  // namespace tindrel
