#pragma once

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/DeviceAuthorizationReply.h"
#include "webapi/state/IAuthorazationService.h"
#include "platform/core/Log.h"

namespace tindrel {

// What a reply does to the client itself before its callback runs: nothing,
// except for the device login.
template <class Reply>
struct ReplyPolicy {
    static void AfterRead(const Reply&, ValtorApiErrorCode&, IAuthorazationService&) {}
};

// A successful device login stores its token first, so that its callback already
// finds the new token in force. A success without a token would leave the client
// logged in with nothing to send, so it counts as a failure.
template <>
struct ReplyPolicy<DeviceAuthorizationReply> {
    static void AfterRead(const DeviceAuthorizationReply& reply, ValtorApiErrorCode& code,
                          IAuthorazationService& authorization) {
        if (!code.IsSuccess()) return;
        if (reply.Token.empty()) {
            core::Log::Warning("DeviceAuthorizationResolver", "Login answered success without a token");
            code = ValtorApiErrorCode::UnknownError;
            return;
        }
        authorization.SetToken(reply.Token);
    }
};

}  // namespace tindrel
