#pragma once

#include <cstdint>

#include "webapi/ValtorApiErrorCode.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The server-status reply. ErrorCode is derived from "Status" once the reply is
// read; a response never filled says UnknownError.
class GameServerStatusResponse {
public:
    int32_t Status = 0;

    const ValtorApiErrorCode& ErrorCode() const { return _errorCode; }
    void SetErrorCode(ValtorApiErrorCode code) { _errorCode = code; }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Status", &GameServerStatusResponse::Status));
    }
    void OnAfterRead() { _errorCode = ValtorApiErrorCode(Status); }

private:
    ValtorApiErrorCode _errorCode = ValtorApiErrorCode::UnknownError;
};

}  // namespace tindrel
