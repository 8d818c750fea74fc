#pragma once

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The remote copy of a save document, written as a nested object (a PUT body).
template <class T>
struct SaveProgress : UserToken {
    T Data{};

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(), json::Field("Data", &SaveProgress::Data));
    }
};

}  // namespace tindrel
