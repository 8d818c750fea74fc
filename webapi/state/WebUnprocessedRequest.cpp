#include "webapi/state/WebUnprocessedRequest.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>

#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "WebUnprocessedRequest";
}

WebUnprocessedRequest::WebUnprocessedRequest(prefs::IPlayerPrefs& prefs, std::size_t capacity)
    : _prefs(prefs), _capacity(std::max<std::size_t>(capacity, 1)) {
    _id = _prefs.GetInt(IdKey);
    if (!_prefs.HasKey(UnprocessedKey)) return;
    try {
        Collection<Unprocessed> stored;
        json::FromText(_prefs.GetString(UnprocessedKey), stored);
        _requests = std::move(stored);
    } catch (const std::exception& error) {
        // The entries are lost either way; the client must still start.
        core::Log::Warning(Tag, std::string("Stored queue is unreadable and is dropped: ") + error.what());
        _prefs.DeleteKey(UnprocessedKey);
        _prefs.SaveAsync();
        _requests = {};
        return;
    }
    if (_requests.List.size() > _capacity) {
        // Cut as it is read, so that a stored queue over the cap is never resent
        // whole; the newest entries stay.
        const std::size_t dropped = _requests.List.size() - _capacity;
        _requests.List.erase(_requests.List.begin(), _requests.List.begin() + static_cast<std::ptrdiff_t>(dropped));
        core::Log::Warning(Tag, "Stored queue holds " + std::to_string(dropped + _capacity) + " requests; the oldest " +
                                    std::to_string(dropped) + " are dropped");
        Store();
    }
}

std::int32_t WebUnprocessedRequest::NextId() {
    std::int32_t id = _id;
    // Wraps instead of overflowing; ids in use are skipped by the caller.
    _id = _id == INT32_MAX ? 0 : _id + 1;
    _prefs.SetInt(IdKey, id);
    return id;
}

bool WebUnprocessedRequest::IsUsed(std::int32_t id) const {
    return std::any_of(_requests.List.begin(), _requests.List.end(),
                       [id](const Unprocessed& entry) { return entry.Id == id; });
}

void WebUnprocessedRequest::UnprocessedRequest(RequestType type, const std::string& json) {
    core::Log::Info(Tag, "Unprocessed");
    while (_requests.List.size() >= _capacity) {
        core::Log::Warning(Tag, "Queue is full; the oldest request " + std::to_string(_requests.List.front().Id) +
                                    " is dropped");
        _requests.List.erase(_requests.List.begin());
    }
    std::int32_t id = NextId();
    while (IsUsed(id)) id = NextId();
    _requests.List.emplace_back(id, type, json);
    Store();
}

void WebUnprocessedRequest::RemoveRequest(std::int32_t id) {
    std::erase_if(_requests.List, [id](const Unprocessed& entry) { return entry.Id == id; });
    Store();
}

void WebUnprocessedRequest::Clear() {
    _prefs.DeleteKey(UnprocessedKey);
    _prefs.SaveAsync();
    _requests = {};
}

void WebUnprocessedRequest::Store() {
    // Encoded off the frame, from a copy of the queue as it stands.
    _prefs.SetStringLater(UnprocessedKey, [queue = std::make_shared<const Collection<Unprocessed>>(_requests)] {
        return json::ToText(*queue);
    });
    _prefs.SaveAsync();
}

}  // namespace tindrel
