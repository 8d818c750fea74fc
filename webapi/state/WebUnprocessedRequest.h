#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "webapi/state/IWebUnprocessedRequest.h"
#include "webapi/state/Unprocessed.h"
#include "platform/prefs/IPlayerPrefs.h"

namespace tindrel {

// The failed-request queue, kept in the stored preferences across runs. It holds
// at most `capacity` entries: a queue that can only grow would in time fill the
// preferences, so the oldest entry gives way (logged), and a stored queue over
// the cap keeps its newest entries when it is read (logged with the number
// dropped). A stored queue that cannot be read is logged, deleted and replaced
// by an empty one. Each change is encoded and committed by the store's writer,
// off the frame.
class WebUnprocessedRequest final : public IWebUnprocessedRequest {
public:
    static constexpr const char* UnprocessedKey = "ValtorApi.UnprocessedRequest";
    static constexpr const char* IdKey = "ValtorApi.UnprocessedRequest.Id";
    static constexpr std::size_t DefaultCapacity = 100;

    explicit WebUnprocessedRequest(prefs::IPlayerPrefs& prefs, std::size_t capacity = DefaultCapacity);

    void UnprocessedRequest(RequestType type, const std::string& json) override;
    std::vector<Unprocessed> GetUnprocessedRequests() const override { return _requests.List; }
    void RemoveRequest(std::int32_t id) override;
    void Clear() override;

private:
    std::int32_t NextId();
    bool IsUsed(std::int32_t id) const;
    void Store();

    prefs::IPlayerPrefs& _prefs;
    std::size_t _capacity;
    std::int32_t _id = 0;
    Collection<Unprocessed> _requests;
};

}  // namespace tindrel
