/*
 * Contract for keeping failed requests: each goes in as a type with its JSON and is taken out by
 * id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "webapi/RequestType.h"
#include "webapi/state/Unprocessed.h"

namespace tindrel {

// The failed-request queue.
class IWebUnprocessedRequest {
public:
    virtual ~IWebUnprocessedRequest() = default;

    virtual void UnprocessedRequest(RequestType type, const std::string& json) = 0;
    virtual std::vector<Unprocessed> GetUnprocessedRequests() const = 0;
    // Takes the Id of an entry from GetUnprocessedRequests.
    virtual void RemoveRequest(std::int32_t id) = 0;
    virtual void Clear() = 0;
};

}  // namespace tindrel
