#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/transport/ReplyText.h"
#include "webapi/transport/SecretMask.h"
#include "webapi/transport/WebStatus.h"
#include "platform/json/JsonRecord.h"
#include "platform/web/WebResult.h"

namespace tindrel {

// What a finished exchange gives its callback.
struct ReplyOutcome {
    ValtorApiErrorCode Code = ValtorApiErrorCode::UnknownError;
    // A readable answer of the backend: a 2xx reply whose body reads whole into
    // the reply record and carries a "Status". Anything else is a failure.
    bool Answered = false;
};

// Reads a finished exchange into its typed record.
// - A network error, or a reply that is neither 2xx nor an HTTP error (a
//   redirect, say to a captive portal's page), is no answer of the backend,
//   whatever its body holds: UnknownError, the record at its defaults.
// - A body that cannot be read whole (not JSON, a value of the wrong kind, a
//   reading hook that fails) gives UnknownError and a record at its defaults,
//   never the status it carried with a half-filled record.
// - An HTTP error keeps the result code of a readable body (the backend reports
//   maintenance that way), but it is never an answer, and a success code on it
//   counts as UnknownError.
// Every failure but a body that reads whole (one without "Status", or an HTTP
// error's own code) logs the two warnings, masked with the client's secrets and
// those of the request.
template <class Reply>
ReplyOutcome ReadReply(const web::WebResult& result, Reply& reply, const ClientSecrets& secrets = ClientSecrets(),
                       std::string_view requestJson = {}) {
    reply = Reply{};
    auto fail = [&](std::string_view problem) {
        LogUnreadableReply(result.Body, problem, secrets.For(requestJson));
        return ReplyOutcome{};
    };
    if (result.IsNetworkError) return fail(result.Error.empty() ? "No reply" : result.Error);
    const bool isSuccessStatus = result.StatusCode >= 200 && result.StatusCode < 300;
    if (!isSuccessStatus && !result.IsHttpError) {
        return fail("HTTP " + std::to_string(result.StatusCode) + " is no answer of the backend");
    }
    try {
        json::Json tree = json::Parse(result.Body);
        WebStatus status;
        json::FromJson(tree, status);
        Reply filled{};
        json::FromJson(tree, filled);
        ValtorApiErrorCode code(status.Status);
        if (result.IsHttpError) {
            if (code.IsSuccess()) return fail("HTTP " + std::to_string(result.StatusCode) + " with a success status");
            reply = std::move(filled);
            return ReplyOutcome{code, false};
        }
        reply = std::move(filled);
        return ReplyOutcome{code, code != ValtorApiErrorCode::UnknownError};
    } catch (const std::exception& error) {
        reply = Reply{};
        return fail(error.what());
    }
}

}  // namespace tindrel
