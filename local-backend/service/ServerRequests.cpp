/*
 * Answers requests that need no player data and write nothing, from the handler's clock, the
 * content pack or fixed values.
 */
#include "local-backend/service/ServerRequests.h"

#include "webapi/records/ClientActualVersionReply.h"
#include "webapi/records/FailedReply.h"
#include "webapi/records/TimeReply.h"

namespace tindrel::localbackend {

Outcome ServerRequests::Time() {
    TimeReply reply;
    reply.Time = _now;
    return Ok(reply);
}

Outcome ServerRequests::ClientVersion() {
    ClientActualVersionReply reply;
    reply.Version = _content.ClientVersion;
    return Ok(reply);
}

// Fail only pairs a code with an empty record, so with Success it means a reply without fields.
Outcome ServerRequests::KeepAlive() { return Fail(ValtorApiErrorCode::Success); }

Outcome ServerRequests::FailedRequest() {
    FailedReply reply;
    reply.IsSuccess = true;
    return Ok(reply);
}

Outcome ServerRequests::FailNext() { return Fail(ValtorApiErrorCode::Success); }

}  // namespace tindrel::localbackend
