#include "webapi/api/ResendWebRequests.h"

#include <exception>

#include "webapi/transport/RequestJson.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "ResendWebRequests";
}

void ResendWebRequests::Resend() {
    if (!_authorization->IsAuthorized()) {
        core::Log::Info(Tag, "Not authorized; queued requests stay queued");
        return;
    }
    for (const Unprocessed& entry : _queue->GetUnprocessedRequests()) {
        std::shared_ptr<ResponseResolver> resolver;
        std::string json;
        try {
            resolver = _factory->Get(entry.Type);
            json = resolver->Row().NeedsToken ? ReplaceToken(entry.Json, _authorization->Token()) : entry.Json;
        } catch (const std::exception& error) {
            // A stored entry that cannot be sent would block the queue for ever.
            core::Log::Warning(Tag, "Queued request " + std::to_string(entry.Id) +
                                        " is dropped: " + _secrets.For(entry.Json).Apply(error.what()));
            _queue->RemoveRequest(entry.Id);
            continue;
        }
        std::int32_t id = entry.Id;
        resolver->Listen([queue = _queue, id] { queue->RemoveRequest(id); });
        resolver->Request(json);
    }
}

}  // namespace tindrel
