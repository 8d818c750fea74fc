#pragma once

#include "webapi/RequestType.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

// A backend request whose success signal carries no code failed with this one.
// Fired by the facade for the loading's requests, so the step that waits on
// one ends at once with the real reason instead of waiting out its time-out.
struct SignalRequestFailed {
    RequestType Request = RequestType::FailedRequest;
    ValtorApiErrorCode ErrorCode;

    SignalRequestFailed() = default;
    SignalRequestFailed(RequestType request, ValtorApiErrorCode errorCode) : Request(request), ErrorCode(errorCode) {}
};

}  // namespace tindrel
