#pragma once

#include <string>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct SpinReply : WebReply {
    std::string Key;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &SpinReply::Key));
    }
};

}  // namespace tindrel
