#pragma once

#include <exception>
#include <string>
#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/transport/ReplyText.h"
#include "webapi/transport/WebStatus.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

// Reads a reply body into its typed record and returns the result code. A body
// that cannot be read whole (not JSON, a value of the wrong kind, a reading hook
// that fails) gives UnknownError and a record at its defaults, never the status
// it carried with a half-filled record; both warnings are logged.
template <class Reply>
ValtorApiErrorCode ReadReply(const std::string& body, Reply& reply) {
    try {
        json::Json tree = json::Parse(body);
        WebStatus status;
        json::FromJson(tree, status);
        Reply filled{};
        json::FromJson(tree, filled);
        reply = std::move(filled);
        return ValtorApiErrorCode(status.Status);
    } catch (const std::exception& error) {
        reply = Reply{};
        LogUnreadableReply(body, error.what());
        return ValtorApiErrorCode::UnknownError;
    }
}

}  // namespace tindrel
